#pragma once

#include <span>
#include <string>
#include <vector>

namespace kipzo {

/// A line for each return address: its function and, in a build with debug information, its file and line.
std::vector<std::string> describeCallStack(std::span<void* const> addresses);

} // namespace kipzo
