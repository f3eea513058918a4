#pragma once

#include "engine/Files.hpp"
#include "engine/Json.hpp"
#include "engine/Text.hpp"

namespace kipzo {

/// Nothing for a file that is missing, which is printed, or that is not JSON.
std::optional<Json> decodeFile(Engine& engine, std::string_view path,
                               Directory directory = Directory::Resource);

/// The same for a resource that the game cannot do without: throws in place of giving nothing.
Json requireJson(Engine& engine, std::string_view path);

/// Runs what reads a decoded file. A member that is missing or of the wrong type becomes an Error that names
/// the file.
void interpretJson(std::string_view file, const std::function<void()>& read);

struct MaskPlacement {
    std::optional<float> x;
    std::optional<float> y;
    /// The size to which a mask of 554 units square is scaled.
    std::optional<float> width;
    std::optional<float> height;
};

void setMask(DisplayObject& object, Mask mask, const MaskPlacement& placement = {});

/// The mask of "mask_default.png".
Mask newDefaultMask(Engine& engine);

inline constexpr std::string_view systemFont = "";
inline constexpr std::string_view systemFontBold = "system-bold";

/// The name by which the platform knows a font that is given by its name or its file.
std::string nativeFontName(std::string_view font, bool isAndroid);

/// Text whose font is named the platform's way.
std::unique_ptr<Text> newNativeText(Engine& engine, std::string text, TextStyle style);

} // namespace kipzo
