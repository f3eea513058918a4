/*
 * Parses and writes JSON without exceptions for malformed text or bad UTF-8, and refuses values
 * nested beyond a fixed depth.
 */
#include "engine/Json.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

bool isShallow(const Json& value, int levelsLeft) {
    // A scalar passes at any level, while a container uses one up: 64 nested arrays pass, a 65th
    // fails even when empty.
    return !value.is_structured() ||
           (levelsLeft > 0 && std::all_of(value.begin(), value.end(), [=](const Json& member) {
                return isShallow(member, levelsLeft - 1);
            }));
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    constexpr int maxDepth = 64;
    // The false turns off exceptions, so a syntax error yields a discarded value instead.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || !isShallow(value, maxDepth))
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace kipzo
