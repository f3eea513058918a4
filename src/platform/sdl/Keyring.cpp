#include "platform/sdl/Keyring.hpp"

#include "platform/sdl/Sdl.hpp"

#include <libsecret/secret.h>

namespace kipzo {

namespace {

constexpr const char* keyAttribute = "key";
constexpr SecretSchema schema{.name = "game.Kipzo",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{keyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

bool Keyring::store(const std::string& key, const std::string& secret) {
    return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Kipzo: " + key).c_str(),
                                      secret.c_str(), nullptr, nullptr, keyAttribute, key.c_str(), nullptr);
}

std::optional<std::string> Keyring::read(const std::string& key) {
    const sdl::Handle<char, secret_password_free> secret(
        secret_password_lookup_sync(&schema, nullptr, nullptr, keyAttribute, key.c_str(), nullptr));
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void Keyring::remove(const std::string& key) {
    secret_password_clear_sync(&schema, nullptr, nullptr, keyAttribute, key.c_str(), nullptr);
}

} // namespace kipzo
