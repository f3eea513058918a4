#pragma once

#include <string>

namespace kipzo {

class Engine;

/// Each function reads a layout from the resources, writes the changed one into the temporary directory, and
/// says whether it did. The converters leave a layout of another profile alone.
namespace FixResolution {

/// "iPhone4" to "iPhone", at half the size.
bool convert_Hd_to_Sd(Engine& engine, const std::string& path);
/// "iPhone4" to "iPad".
bool convertHd_to_HdL(Engine& engine, const std::string& path);
/// "iPad" to "iPad3", at twice the size.
bool convertHdL_to_SHd(Engine& engine, const std::string& path);
/// Moves every object down.
bool modifyY(Engine& engine, const std::string& path, double dy);

} // namespace FixResolution

} // namespace kipzo
