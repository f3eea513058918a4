#pragma once

#include <array>
#include <span>
#include <stdexcept>

namespace kipzo {

/// Misuse or broken content. Uncaught, it stops the game, and its message is shown to the player.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// The return addresses of the calls that led here, innermost first.
    std::span<void* const> callStack() const { return {callStack_.data(), depth_}; }

private:
    std::array<void*, 48> callStack_{};
    std::size_t depth_;
};

} // namespace kipzo
