#pragma once

#include "toolkit/Popup.hpp"

namespace kipzo {

class Game;
class SpineStates;

/// Shows how to steer. After five seconds a touch closes it, and it then removes itself.
class TutorialMovePopup : public Popup {
public:
    explicit TutorialMovePopup(Game& game);

    std::string_view className() const override { return "TutorialMovePopup"; }

    void show(Callback onDone = {}, bool noFade = false) override;
    void hide(Callback onDone = {}, bool noFade = false) override;

private:
    bool touchInputBlocker(const TouchEvent& event) override;
    Task explain();

    SpineStates& image_;
    bool canHide_ = false;
};

/// The popup of a tutorial sign's type; null for a type that has none.
std::unique_ptr<Popup> creatTutorialPopup(Game& game, std::string_view kind);

} // namespace kipzo
