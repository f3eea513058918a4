#pragma once

#include "progress/Areas.hpp"
#include "toolkit/Gui.hpp"
#include "toolkit/Popup.hpp"

namespace kipzo {

class Game;

/// The scroll on which the hero flies from one stage of an area to the next. Once shown, it unrolls, plays,
/// rolls up and removes itself.
class PopupWorldPreview : public Popup {
public:
    /// For the stage reached, which is not the first of its area.
    PopupWorldPreview(Game& game, const MapRecord& map);

    std::string_view className() const override { return "PopupWorldPreview"; }

    /// Neither fades.
    void show(Callback onDone = {}, bool noFade = true) override;
    void hide(Callback onDone = {}, bool noFade = true) override;

private:
    void createLabels(const std::string& areaName);
    Task moveRollers(float offset);
    void placeRollers(float offset);
    Task unroll();
    Task moveAnim();

    Game& game_;
    Group& scroll_;
    Group& maskGroup_;
    DisplayObject& paper_;
    Gui& gui_;
    DisplayObject& scroll1_;
    DisplayObject& scroll2_;
    Ref<DisplayObject> anim_;
    std::vector<DisplayObject*> pathDots_;
    std::vector<DisplayObject*> tableLabels_;
    /// How far each roller stands from the middle.
    float closedOffset_ = 0;
    float openOffset_ = 0;
};

} // namespace kipzo
