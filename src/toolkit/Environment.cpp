/*
 * Gathers helpers for JSON resources, masks and fonts. decodeFile gives nothing on failure,
 * requireJson turns that into an Error, and interpretJson does the same for mistakes found while
 * reading the decoded value. The mask and font helpers adjust values before handing them to the
 * engine.
 */
#include "toolkit/Environment.hpp"

#include "engine/Engine.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

std::optional<Json> decodeFile(Engine& engine, std::string_view path, Directory directory) {
    if (const auto content = engine.files.read(path, directory))
        return parseJson(*content);
    engine.print("Can not find {}", engine.files.fullPath(path, directory));
    return std::nullopt;
}

Json requireJson(Engine& engine, std::string_view path) {
    auto value = decodeFile(engine, path);
    if (!value)
        throw Error(fmt::format("Cannot read {}", path));
    // Without the move the value would be copied, since it is a part of the optional and not a
    // local itself.
    return std::move(*value);
}

void interpretJson(std::string_view file, const std::function<void()>& read) {
    try {
        read();
    } catch (const Json::exception& error) {
        throw Error(fmt::format("{} is damaged: {}", file, error.what()));
    }
}

void setMask(DisplayObject& object, Mask mask, const MaskPlacement& placement) {
    constexpr float maskSide = 554;
    mask.x = placement.x.value_or(mask.x);
    mask.y = placement.y.value_or(mask.y);
    // The mask keeps its own scale on an axis without a given size; a width of 277 gives an xScale
    // of 0.5.
    if (placement.width)
        mask.xScale = *placement.width / maskSide;
    if (placement.height)
        mask.yScale = *placement.height / maskSide;
    object.setMask(std::move(mask));
}

Mask newDefaultMask(Engine& engine) {
    return Mask::image(engine.graphics.loadMask("mask_default.png"));
}

std::string nativeFontName(std::string_view font, bool isAndroid) {
    constexpr std::string_view extension = ".ttf";
    if (font == systemFont || font == systemFontBold)
        return std::string(font);
    if (font.find(extension) != std::string_view::npos)
        font.remove_suffix(extension.size());
    // "Title.ttf" becomes "res/font/Title" on Android and "Title" elsewhere.
    return fmt::format("{}{}", isAndroid ? "res/font/" : "", font);
}

std::unique_ptr<Text> newNativeText(Engine& engine, std::string text, TextStyle style) {
    const std::string font = nativeFontName(style.font, engine.system.isAndroid());
    style.font = font;
    return std::make_unique<Text>(engine, std::move(text), style);
}

} // namespace kipzo
