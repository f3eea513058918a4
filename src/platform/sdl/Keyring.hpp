#pragma once

#include "engine/ProtectedStorage.hpp"

namespace kipzo {

/// Protected storage in the desktop's keyring, through libsecret. Where none answers, storing fails. A call
/// waits while the player unlocks the keyring.
class Keyring : public ProtectedStorage {
public:
    bool store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> read(const std::string& key) override;
    void remove(const std::string& key) override;
};

} // namespace kipzo
