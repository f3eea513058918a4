#include "engine/Error.hpp"

#include <execinfo.h>

namespace kipzo {

Error::Error(const std::string& message)
    : std::runtime_error(message), depth_(backtrace(callStack_.data(), static_cast<int>(callStack_.size()))) {
}

} // namespace kipzo
