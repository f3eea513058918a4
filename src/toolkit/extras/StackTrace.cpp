/*
 * Resolves each return address by itself with backward-cpp and formats it as one numbered line.
 */
#include "toolkit/extras/StackTrace.hpp"

#include <fmt/core.h>

// Must stand before the include, because the header reads it to choose libdw as its source of
// debug information.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace kipzo {

std::vector<std::string> describeCallStack(std::span<void* const> addresses) {
    backward::TraceResolver resolver;
    std::vector<std::string> lines;
    for (void* address : addresses) {
        // A return address may already belong to the line after the call.
        const backward::Trace call(static_cast<char*>(address) - 1, lines.size());
        const backward::ResolvedTrace frame = resolver.resolve(call);
        const auto& source = frame.source;
        // Without a source file the object file is named instead, as in "(2) ? at game" against
        // "(1) run at main.cpp:12".
        lines.push_back(fmt::format(
            "({}) {} at {}", lines.size() + 1, frame.object_function.empty() ? "?" : frame.object_function,
            source.filename.empty() ? frame.object_filename
                                    : fmt::format("{}:{}", source.filename, source.line)));
    }
    return lines;
}

} // namespace kipzo
