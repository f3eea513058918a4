#include "entities/markers/TutorialSign.hpp"

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"
#include "popups/TutorialPopup.hpp"

namespace kipzo {

TutorialSign::TutorialSign(LevelMap& levelMap, const LevelNode& node)
    : Entity(levelMap, EntityKind::TutorialSign, node), type_(node.extraDatas.text("type").value_or("")) {}

void TutorialSign::update(float, Millis) {
    // A sign at the spawn point waits until there is a hero to look at.
    if (isActive_ || !map.player || !map.player->isVisible || std::abs(map.player->x - x) >= 50)
        return;
    isActive_ = true;
    teach();
}

Task TutorialSign::teach() {
    auto made = creatTutorialPopup(game, type_);
    if (!made) {
        map.host.highlightPinwheelButton();
        co_return;
    }
    map.pauseGame();
    auto& popup = map.addOverlay(std::move(made));
    popup.show();
    co_await popup.onHide;
    map.resumeGame();
    doneTut.emit();
}

} // namespace kipzo
