#include "scenes/IngameScene.hpp"

#include "scenes/ControlButtons.hpp"
#include "scenes/SkillButtons.hpp"

namespace kipzo {

void IngameScene::beforeSpawn(LevelMap& map) {
    showQuestSlots(map);
    createSkillButtons(map);
    createControlButtons(map.mapKey());
}

void IngameScene::createSkillButtons(LevelMap& map) {
    if (groupSkillBtn)
        groupSkillBtn->remove();
    groupSkillBtn = add<SkillButtons>(map);
}

void IngameScene::createControlButtons(std::string_view mapKey) {
    const bool knowsDive = mapKey != "Tutorial 1" && mapKey != "Valley 1";
    const bool knowsPinwheel = knowsDive && mapKey != "Valley 2";
    if (!groupControlButtons && knowsDive)
        groupControlButtons = add<ControlButtons>(game, currentMap);
    if (!groupControlButtons)
        return;
    groupControlButtons->toFront();
    // The stages that come before the buttons take the lesson down; on any other it stays up until the
    // player has held the button.
    if (!knowsDive)
        groupControlButtons->clearHighlight();
    groupControlButtons->showButtons(knowsDive, knowsPinwheel);
    // A game over cancels the bar's refill, which would otherwise never start again.
    groupControlButtons->recoveryFullMana();
}

void IngameScene::highlightPinwheelButton() {
    if (groupControlButtons)
        groupControlButtons->highlightPinwheelButton();
}

void IngameScene::checkSkillButtons() {
    groupSkillBtn->checkSkillButtons();
}

} // namespace kipzo
