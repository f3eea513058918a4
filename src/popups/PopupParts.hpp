#pragma once

#include "toolkit/ActionZoomButton.hpp"
#include "toolkit/Gui.hpp"

namespace kipzo {

class Game;

/// The brown of outlines, and of writing on paper.
inline constexpr Color inkColor = Color::fromBytes(90, 52, 32);

/// The layout "OrbelGUI/<file>_iphone4.gui", placed on the content area. The file is named as the layout by
/// default.
std::unique_ptr<Gui> loadLayout(Game& game, std::string_view name, std::string_view file = {});

/// A zooming button that shows one picture.
std::unique_ptr<ActionZoomButton> newZoomButton(Game& game, DisplayObjectPtr face);
std::unique_ptr<ActionZoomButton> newZoomButton(Game& game, std::string_view frameName);

/// Runs one callback and then another, either of which may be empty.
Callback inTurn(Callback first, Callback second);

/// The last step of a popup that is made for one showing: it runs the callback and removes the popup.
Callback removingAfter(DisplayObject& popup, Callback onHidden);

/// White letters with a dark edge, readable on any picture.
TextStyle outlinedStyle(float size, Color outline = inkColor);

} // namespace kipzo
