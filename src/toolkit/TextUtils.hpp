#pragma once

#include "engine/Json.hpp"

#include <vector>

namespace kipzo {

class Engine;

/// The pieces between the separators, without an empty first or last one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
inline constexpr auto split_string = split;

/// Decodes again and again, until nothing changes.
std::string url_decode(std::string_view text);

/// Escapes all but ASCII letters and digits; a line feed is sent as carriage return and line feed.
std::string url_encode(std::string_view text);

/// A player's name from its URL-encoded form "id|name|rest", cut to that many UTF-8 characters.
std::string decode_name(std::string_view text, std::size_t maxCharacters = 16);

/// "1234567" gives "1.234.567".
std::string decode_number(std::string_view digits);

/// A record or list as indented text, one member a line. Nothing for any other value.
std::optional<std::string> tableToString(const Json& record, int depth = 1, int maxDepth = 10,
                                         std::string_view trailer = {});

void printTable(Engine& engine, const Json& record, int depth = 1, int maxDepth = 10);

} // namespace kipzo
