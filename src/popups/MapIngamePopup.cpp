#include "popups/MapIngamePopup.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/WorldPreview.hpp"

namespace kipzo {

MapIngamePopup::MapIngamePopup(Game& game)
    : Popup(game.toolkit), worldPreview(add<Group>().add<WorldPreview>(game)), game_(game) {
    worldPreview.setPosition(-worldPreview.gui.point("mapscene"));
    setContent(*worldPreview.parent(), game.screen.center());

    // It has no face: only the back key presses it.
    btnClose = add<Button>(toolkit());
    btnClose->performAction.connect(*this, [this] { hide(); });
}

void MapIngamePopup::show(Callback onDone, bool noFade) {
    toolkit().setDisableTouch(true, "show map");
    const auto markStage = [this] {
        // The mark takes the touch block over, and releases it after its zoom.
        worldPreview.createMark(game_.userData.getData().currentMap);
        worldPreview.transCloud(true);
    };
    Popup::show(inTurn(markStage, std::move(onDone)), noFade);
}

void MapIngamePopup::hide(Callback onDone, bool noFade) {
    const auto reset = [this] {
        worldPreview.zoomOutRegion(false);
        worldPreview.transCloud(false);
    };
    Popup::hide(inTurn(reset, std::move(onDone)), noFade);
}

bool MapIngamePopup::touchInputBlocker(const TouchEvent& event) {
    if (event.isOver() && showState())
        hide();
    return true;
}

} // namespace kipzo
