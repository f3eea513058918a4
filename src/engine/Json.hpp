#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace kipzo {

/// Source files that look inside one include <nlohmann/json.hpp>; headers do not, as it is slow to compile.
using Json = nlohmann::json;

/// Nothing for a text that is not JSON, or is nested too deeply to be copied safely.
std::optional<Json> parseJson(std::string_view text);

/// On one line. Bytes that are not UTF-8 are replaced.
std::string encodeJson(const Json& value);

} // namespace kipzo
