#pragma once

#include <optional>
#include <string>

namespace kipzo {

/// The platform's keychain, for what must never lie in a file of the game.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    /// Replaces the entry. False when the keychain refuses or there is none.
    [[nodiscard]] virtual bool store(const std::string& key, const std::string& secret) = 0;
    virtual std::optional<std::string> read(const std::string& key) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace kipzo
