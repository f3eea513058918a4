/*
 * Reads the values of a level file. LevelData splits a text into key-value pairs and keeps them as
 * strings; numbers are parsed only when asked for, so a malformed one throws at that call, with
 * its key in the message. LevelNode puts its position, scale, flips and rotation onto a display
 * object.
 */
#include "level/LevelNode.hpp"

#include "engine/DisplayObject.hpp"

#include <fmt/core.h>

#include <charconv>

namespace kipzo {

float parseLevelNumber(std::string_view text, std::string_view what) {
    constexpr float largest = 1e7f;
    // from_chars() accepts neither leading spaces nor a plus sign. A blank text ends up empty here
    // and is rejected below.
    std::string_view digits = text.substr(std::min(text.find_first_not_of(" +"), text.size()));
    digits = digits.substr(0, digits.find_last_not_of(' ') + 1);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The comparison is negated so that NaN fails it as well.
    if (error != std::errc{} || end != digits.data() + digits.size() || !(std::abs(value) <= largest))
        throw Error(fmt::format("{} is not a number: \"{}\"", what, text));
    return value;
}

// Cuts an item at its first separator, so in a list "x--5" gives x the value -5. A separator at
// the very end is accepted, an empty item between two throws, and of two equal keys the later
// wins.
LevelData LevelData::parse(std::string_view text, char betweenItems, char betweenKeyAndValue) {
    LevelData data;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(betweenItems));
        const std::size_t cut = item.find(betweenKeyAndValue);
        if (cut == std::string_view::npos)
            throw Error(fmt::format("\"{}\" has no \"{}\" before a value", item, betweenKeyAndValue));
        data.set(std::string(item.substr(0, cut)), std::string(item.substr(cut + 1)));
        text.remove_prefix(std::min(item.size() + 1, text.size()));
    }
    return data;
}

std::optional<std::string> LevelData::text(std::string_view key) const {
    const auto found = pairs_.find(key);
    return found == pairs_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<float> LevelData::number(std::string_view key) const {
    return has(key) ? std::optional(requireNumber(key)) : std::nullopt;
}

std::optional<Millis> LevelData::seconds(std::string_view key) const {
    // To the millisecond, since 0.1 as a float is a little over and would cost a frame.
    return has(key) ? std::optional(Millis{std::round(requireNumber(key) * 1000.0)}) : std::nullopt;
}

std::string LevelData::requireText(std::string_view key) const {
    if (auto value = text(key))
        return *value;
    throw Error(fmt::format("{} is missing", key));
}

float LevelData::requireNumber(std::string_view key) const {
    return parseLevelNumber(requireText(key), key);
}

void LevelNode::place(DisplayObject& object) const {
    object.setPosition(position());
    // A flip is a negated scale: scaleX 2 becomes -2.
    object.xScale = flipHorizontal ? -scaleX : scaleX;
    object.yScale = flipVertical ? -scaleY : scaleY;
    object.rotation = rotation;
}

std::string LevelNode::describe() const {
    return (reflection.empty() ? type : reflection) + (name.empty() ? "" : " \"" + name + "\"");
}

} // namespace kipzo
