#pragma once

#include "engine/ProtectedStorage.hpp"

#include <memory>

namespace kipzo {

/// Protected storage in the desktop's keyring, through libsecret. Where none answers, or the system has no
/// libsecret, storing fails. A call waits while the player unlocks the keyring.
class Keyring : public ProtectedStorage {
public:
    struct Library;

    Keyring();
    ~Keyring() override;

    bool store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> read(const std::string& key) override;
    void remove(const std::string& key) override;

private:
    std::unique_ptr<const Library> secret_;
};

} // namespace kipzo
