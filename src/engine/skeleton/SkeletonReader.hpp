#pragma once

#include "engine/skeleton/SkeletonData.hpp"

#include <memory>

namespace kipzo::skeleton {

/// Reads the format described in content/README.md. Throws an Error that names the file when it is broken.
std::shared_ptr<const SkeletonData> readSkeleton(std::string_view text, const std::string& file);

} // namespace kipzo::skeleton
