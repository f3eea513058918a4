#pragma once

#include "toolkit/Popup.hpp"

namespace kipzo {

class Game;
class WorldPreview;

/// The pause menu's world map, which marks the stage being played. A touch or the back key closes it. It is
/// built once and shown many times.
class MapIngamePopup : public Popup {
public:
    explicit MapIngamePopup(Game& game);

    std::string_view className() const override { return "MapIngamePopup"; }

    WorldPreview& worldPreview;

    void show(Callback onDone = {}, bool noFade = false) override;
    void hide(Callback onDone = {}, bool noFade = false) override;

private:
    bool touchInputBlocker(const TouchEvent& event) override;

    Game& game_;
};

} // namespace kipzo
