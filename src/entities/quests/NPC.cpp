/*
 * Runs a quest giver from the hero's landing to the way out of the level. collision starts meet,
 * which takes the character out of play, lets the hero talk and calls giveQuest; the dialog's
 * answer comes back through acceptQuest. From there a sub-NPC hands over to another one, while an
 * ordinary one goes through sendOn to the portal or to goNextMap. The level stays paused from
 * giveQuest until releaseHero.
 */
#include "entities/quests/NPC.hpp"

#include "entities/markers/Portal.hpp"
#include "entities/quests/Present.hpp"
#include "level/LevelExit.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

#include <charconv>

namespace kipzo {

namespace {

constexpr std::string_view afterTheHarvest = "Village2 1";

bool readsAsNumber(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "10" passes, "10x" stops early and fails, and the empty
    // text of a missing coinAmount fails too.
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

NPC::NPC(LevelMap& levelMap, const LevelNode& node)
    : QuestGiver(levelMap, node, PhysicFilterData::Item), isSubNpc_(node.extraDatas.has("isSubNpc")),
      isLevelComplete_(node.extraDatas.has("isLevelComplete")),
      givesStars_(readsAsNumber(node.extraDatas.text("coinAmount").value_or(""))),
      present_(node.extraDatas.text("present")),
      presentSfx_(node.extraDatas.text("presentSfx").value_or("")) {}

void NPC::onLevelBuilt() {
    // A sub-NPC never uses its nextMap, so only the others have it checked.
    if (!isSubNpc_)
        levelExit::checkDestination(dialogData.nextMap);
}

void NPC::update(float, Millis) {
    if (!isDisabled && map.player)
        arrow_.update();
}

void NPC::collision(const Contact& contact) {
    Player* hero = heroMet(contact);
    if (isDisabled || !hero || contact.otherElement != ELEMENT_FEET)
        return;
    // An invulnerable hero gets no dialog from this touch. As heroMet accepts only contacts that
    // have just begun, it has to land anew.
    if (!hero->isDisabled && !hero->inInvulnerable)
        meet(*hero);
}

Task NPC::meet(Player& hero) {
    // Set before the first wait, so that another contact during the talk cannot start a second
    // meeting.
    isDisabled = true;
    arrow_.remove();
    setBodyActive(false);
    co_await hero.talkWithNpc(*this);
    // Must be noted before giveQuest, which replaces the music with the character's own.
    if (backgroundMusic)
        playbackMusic_ = game.sounds.lastingMusic();
    giveQuest();
}

void NPC::acceptQuest(const std::string& nextMap) {
    // The exchange empties the field, so the level's music is restored once at most.
    if (const auto music = std::exchange(playbackMusic_, std::nullopt))
        game.sounds.playBackgroundMusic(*music, true);
    if (isSubNpc_) {
        map.activeOtherNpc(*this);
        releaseHero();
    } else {
        sendOn(nextMap);
    }
}

Task NPC::openPresent() {
    Present& present = map.addOverlay(std::make_unique<Present>(map, *present_));
    playSound(presentSfx_);
    co_await present.open(givesStars_);
    present.remove();
}

// Takes the name by value, because the coroutine goes on after the caller's reference may have
// ended.
Task NPC::sendOn(std::string nextMap) {
    if (present_)
        co_await openPresent();
    if (map.portal) {
        releaseHero();
        Portal::of(map)->active(nextMap);
    } else {
        goNextMap(nextMap);
    }
}

void NPC::releaseHero() {
    map.resumeGame();
    if (map.player)
        map.player->jumpAfterTalkingWithNpc();
}

Task NPC::goNextMap(std::string nextMap) {
    levelExit::checkFlawlessVictory(map, nextMap);
    if (levelExit::endsReplay(map, nextMap))
        levelExit::holdWorldAtlases(map);
    co_await closeLevel(isLevelComplete_);
    // Counts only when this destination also ends a replay, and only once the level has closed.
    if (nextMap == afterTheHarvest && levelExit::endsReplay(map, nextMap))
        game.progress.achievements.checkAchievement(Achievement::FRUIT_AHOLIC);
    levelExit::route(map, nextMap);
}

} // namespace kipzo
