#pragma once

#include <algorithm>
#include <cstdlib>

namespace kipzo {

/// How many times longer than usual the tests that try their luck go on: the environment's KIPZO_EFFORT,
/// or 1.
inline int effort() {
    const char* setting = std::getenv("KIPZO_EFFORT");
    return setting ? std::max(std::atoi(setting), 1) : 1;
}

} // namespace kipzo
