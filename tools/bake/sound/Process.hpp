#pragma once

#include <string>
#include <vector>

namespace kipzo::bake {

/// Runs a program from the PATH, without a shell, and returns what it printed on both of its outputs. Throws
/// when it cannot start or does not succeed. Safe to call from several threads.
std::string runProcess(const std::vector<std::string>& command);

} // namespace kipzo::bake
