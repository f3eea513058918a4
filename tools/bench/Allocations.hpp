#pragma once

#include <cstddef>

namespace kipzo {

/// How often this thread has taken memory from the heap.
std::size_t allocationCount();

} // namespace kipzo
