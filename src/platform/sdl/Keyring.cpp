/*
 * Stores, looks up and clears secrets through libsecret functions found at run time; without that
 * table, store returns false, read returns nothing and remove does nothing.
 */
#include "platform/sdl/Keyring.hpp"

#include "engine/SharedLibrary.hpp"

#include <libsecret/secret.h>

namespace kipzo {

/// libsecret, opened with the first keyring, which the game itself never makes.
struct Keyring::Library {
    SharedLibrary library{"libsecret-1.so.0"};
    KIPZO_FUNCTION(secret_, password_store_sync);
    KIPZO_FUNCTION(secret_, password_lookup_sync);
    KIPZO_FUNCTION(secret_, password_clear_sync);
    KIPZO_FUNCTION(secret_, password_free);
};

namespace {

constexpr const char* keyAttribute = "key";
// Lookups match on this name and attribute, so changing either leaves entries already stored
// unfound.
constexpr SecretSchema schema{.name = "game.Kipzo",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{keyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

Keyring::Keyring() : secret_(openTable<Library>()) {}

// Defined here because destroying the unique_ptr needs the complete Library, which the header only
// declares.
Keyring::~Keyring() = default;

bool Keyring::store(const std::string& key, const std::string& secret) {
    // The last nullptr ends the list of attribute names and values.
    return secret_ &&
           secret_->password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Kipzo: " + key).c_str(),
                                        secret.c_str(), nullptr, nullptr, keyAttribute, key.c_str(), nullptr);
}

std::optional<std::string> Keyring::read(const std::string& key) {
    if (!secret_)
        return std::nullopt;
    // A missing entry and a failed lookup both give null. Otherwise the text is copied before
    // libsecret's own function frees it.
    const std::unique_ptr<char, decltype(secret_->password_free)> secret(
        secret_->password_lookup_sync(&schema, nullptr, nullptr, keyAttribute, key.c_str(), nullptr),
        secret_->password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void Keyring::remove(const std::string& key) {
    if (secret_)
        secret_->password_clear_sync(&schema, nullptr, nullptr, keyAttribute, key.c_str(), nullptr);
}

} // namespace kipzo
