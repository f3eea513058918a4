#pragma once

#include <string>
#include <string_view>

namespace kipzo {

/// The digest in lower-case hexadecimal.
std::string md5Hex(std::string_view data);

} // namespace kipzo
