#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kipzo {

/// RFC 4648, with padding.
std::string base64Encode(std::string_view data);

/// Nothing for a text that is not Base64. The padding may be left out.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace kipzo
