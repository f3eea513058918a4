#pragma once

#include "engine/DrawList.hpp"

#include <functional>
#include <string>

namespace kipzo {

/// Finds a frame of the loaded atlases by its name, ".png" included. Throws when none holds it.
using FrameSource = std::function<Frame(const std::string& name)>;

} // namespace kipzo
