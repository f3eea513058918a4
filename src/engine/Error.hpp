#pragma once

#include <stdexcept>

namespace kipzo {

/// Misuse or broken content. Uncaught, it stops the game, and its message is shown to the player.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kipzo
