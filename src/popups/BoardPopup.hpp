#pragma once

#include "toolkit/Gui.hpp"
#include "toolkit/Popup.hpp"

namespace kipzo {

class Game;
class SpineObject;

/// A layout's name, and its file without the profile's ending. It has a rectangle "bgHolder" at its origin.
struct BoardLayout {
    std::string_view name = "pausePopup";
    std::string_view file = "ingamePausePopup";
};

/// A popup on the wooden board, in the middle of the screen. The board's greenery sways while it is shown.
class BoardPopup : public Popup {
public:
    void show(Callback onDone = {}, bool noFade = false) override;
    void hide(Callback onDone = {}, bool noFade = false) override;

protected:
    explicit BoardPopup(Game& game, BoardLayout layout = {});

    /// A point of `gui_`, by shares of the board's width and height.
    Vec2 boardPoint(Vec2 shares) const;
    Vec2 boardCenter() const { return boardPoint({0.5f, 0.5f}); }

    /// Whether a button that reports now is to be heeded. A finger that rested on it, or its bounce, may have
    /// outlasted another choice.
    bool takesChoices() const;

    /// Puts the cross on "closeHolder" and makes it `btnClose`. It hides the popup, which then runs the
    /// callback.
    void addCloseButton(Callback onClosed = {});

    Game& game_;
    Gui& gui_;

private:
    SpineObject& bgPopup_;
    Connection swaying_;
};

} // namespace kipzo
