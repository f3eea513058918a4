/*
 * Helpers that popups share for loading layouts, making zooming buttons, chaining callbacks and
 * styling text.
 */
#include "popups/PopupParts.hpp"

#include "popups/Game.hpp"

namespace kipzo {

std::unique_ptr<Gui> loadLayout(Game& game, std::string_view name, std::string_view file) {
    // The name "optionsContent" with the file "optionsPopupContent" loads
    // "optionsPopupContent_iphone4", and without a file it would load "optionsContent_iphone4".
    return game.toolkit.ui.loadGUI({.name = std::string(name),
                                    .layouts = {fmt::format("{}_iphone4", file.empty() ? name : file)},
                                    .noScreenPad = true});
}

std::unique_ptr<ActionZoomButton> newZoomButton(Game& game, DisplayObjectPtr face) {
    return std::make_unique<ActionZoomButton>(game.toolkit,
                                              ActionZoomButton::Params{.normal = std::move(face)});
}

std::unique_ptr<ActionZoomButton> newZoomButton(Game& game, std::string_view frameName) {
    return newZoomButton(game, game.textures.getSprite(frameName));
}

Callback inTurn(Callback first, Callback second) {
    // Both callbacks are captured by copy, so the result does not depend on the arguments'
    // lifetime.
    return [first, second] {
        if (first)
            first();
        if (second)
            second();
    };
}

Callback removingAfter(DisplayObject& popup, Callback onHidden) {
    // Holds the popup by reference, so it must still exist when this runs.
    return inTurn(std::move(onHidden), [&popup] { popup.remove(); });
}

TextStyle outlinedStyle(float size, Color outline) {
    return {.font = screenFont, .size = size, .outlineWidth = 3, .outlineColor = outline};
}

} // namespace kipzo
