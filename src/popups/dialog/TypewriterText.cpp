/*
 * Reveals lines of text one after another by lengthening each row's string. `type` runs through
 * the lines and `typeLine` animates one, while `stop` cuts this short and fills in the rest.
 */
#include "popups/dialog/TypewriterText.hpp"

#include "engine/Text.hpp"
#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"

namespace kipzo {

namespace {

constexpr TextStyle rowStyle{.font = screenFont, .size = 26, .color = inkColor, .width = 550};
constexpr float rowHeight = 34;
constexpr Millis characterTime = 20ms;
constexpr Millis pauseAfterLine = 150ms;

/// The length in bytes of the text's first 0, 1, 2 ... characters.
std::vector<std::size_t> prefixLengths(std::string_view text) {
    // A byte of the form 10xxxxxx continues a UTF-8 character, so no cut is made before it. "é!"
    // has three bytes and gives 0, 2, 3; an empty text gives just 0.
    std::vector<std::size_t> lengths{0};
    for (std::size_t end = 1; end <= text.size(); ++end)
        if (end == text.size() || (text[end] & 0xc0) != 0x80)
            lengths.push_back(end);
    return lengths;
}

} // namespace

Task TypewriterText::startShowText(std::vector<std::string> lines) {
    // The old typing must end before its rows and lines go. A fade-out still running is cancelled
    // too, or it would hide the new text.
    typing_.cancel();
    cancelTransitions();
    removeAllChildren();
    alpha = 1;
    lines_ = std::move(lines);
    return typing_ = type();
}

Task TypewriterText::type() {
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        co_await typeLine(index);
        co_await wait(pauseAfterLine);
    }
}

Transition TypewriterText::typeLine(std::size_t index) {
    const std::vector<std::size_t> lengths = prefixLengths(lines_[index]);
    const auto characters = static_cast<float>(lengths.size() - 1);
    return tween({.time = characterTime * characters}, [this, index, lengths, characters](float share) {
        row(index).setText(lines_[index].substr(0, lengths[static_cast<std::size_t>(share * characters)]));
    });
}

void TypewriterText::stop() {
    typing_.cancel();
    for (std::size_t index = 0; index < lines_.size(); ++index)
        row(index).setText(lines_[index]);
}

Text& TypewriterText::row(std::size_t index) {
    // Rows are made on demand and must be asked for in order, as only the next missing one can be
    // added.
    if (index == numChildren())
        add<Text>("", rowStyle).y = (static_cast<float>(index) + 0.5f) * rowHeight;
    return static_cast<Text&>(child(index));
}

} // namespace kipzo
