/*
 * Holds what quest givers share: reading the dialog's data, showing the dialog over the paused
 * level, and closing the level. giveQuest forwards the dialog's answer to the subclass's
 * acceptQuest, which has to resume or leave the level, since nothing here does so. closeLevel is
 * for the subclasses that leave.
 */
#include "entities/quests/QuestGiver.hpp"

#include "level/LevelExit.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

DialogData readDialogData(const LevelNode& node) {
    const LevelData list = LevelData::parseList(node.extraDatas.requireText("dialogData"));
    // The text file and the next map may be missing and then read as empty; the two portraits are
    // required.
    return {.textFile = list.text("textFile").value_or(""),
            .nextMap = list.text("nextMap").value_or(""),
            .char1 = list.requireText("char1"),
            .char2 = list.requireText("char2")};
}

} // namespace

QuestGiver::QuestGiver(LevelMap& levelMap, const LevelNode& node, std::optional<CollisionFilter> filter)
    : BaseEntity(levelMap, EntityKind::NPC, node, filter), dialogData(readDialogData(node)),
      backgroundMusic(node.extraDatas.text("backgroundMusic")) {
    isDisabled = !isVisible;
    // A portrait that no atlas holds fails the build, rather than the game in mid-level.
    game.textures.getFrame(dialogData.char1);
    game.textures.getFrame(dialogData.char2);
}

void QuestGiver::giveQuest() {
    map.pauseGame();
    if (backgroundMusic)
        game.sounds.playBackgroundMusic(*backgroundMusic, true);
    Dialog& dialog = map.addOverlay(std::make_unique<Dialog>(game, dialogData));
    // Connected before the dialog is shown, so that no answer can go unheard.
    dialog.acceptQuest.connect(*this, [this](const std::string& nextMap) { acceptQuest(nextMap); });
    dialog.show();
}

Task QuestGiver::closeLevel(bool mayRemind) {
    // The order matters: checkShowRate is not even asked when the caller forbids a reminder.
    const bool reminds = mayRemind && game.rateReminder.checkShowRate();
    if (reminds)
        co_await levelExit::remindToRate(map);
    // A player who was just asked for a rating is spared the interstitial.
    co_await levelExit::closeLevel(map, !reminds);
}

} // namespace kipzo
