/*
 * Takes the game from a finished level to the next. Entering starts `leave`, one long task: the
 * hero is swallowed, a card may follow, the level closes and the route is taken. `nextMap` steers
 * most of these choices and must be set by then, since `value()` throws on an empty one.
 */
#include "entities/markers/Portal.hpp"

#include "level/LevelExit.hpp"
#include "level/LifeBar.hpp"
#include "popups/StageEndPopups.hpp"

namespace kipzo {

namespace {

// Keyed by the map that the portal leads to, not by the one being left.
constexpr std::pair<std::string_view, Achievement> questAchievements[] = {
    {"Village2 1", Achievement::FRUIT_AHOLIC},
    {"DarkForest 3", Achievement::BAKER},
    {"DeathSand 2", Achievement::WITCH_TRAINEE},
};

// Keyed by the map being left, unlike the table above.
std::optional<Trick> trickLearnedIn(std::string_view mapKey) {
    if (mapKey == "Valley 1")
        return Trick::Dropdown;
    return mapKey == "Valley 2" ? std::optional(Trick::Pinwheel) : std::nullopt;
}

} // namespace

Portal::Portal(LevelMap& levelMap, const LevelNode& node)
    : Gate(levelMap, EntityKind::Portal, node), nextMap(node.extraDatas.text("nextMap")),
      isLevelComplete_(node.extraDatas.has("isLevelComplete")) {
    if (nextMap && !node.extraDatas.has("noActive"))
        open();
}

Portal* Portal::of(const LevelMap& map) {
    return dynamic_cast<Portal*>(map.portal.get());
}

void Portal::active(std::optional<std::string> towards) {
    if (towards && !isActive())
        nextMap = std::move(towards);
    open();
}

void Portal::onLevelBuilt() {
    // Only a quest giver can supply a next map later.
    if (nextMap || map.tableNPC.empty())
        levelExit::checkDestination(nextMap);
}

// Ends only when the card has finished hiding, so the level is not closed underneath it.
Task Portal::showCard(StageEndPopup& card) {
    card.show();
    co_await card.onContinue;
    co_await until([&](Callback done) { card.hide(done); });
}

Task Portal::leave(Player& hero) {
    constexpr Millis beforePopup = 1350ms;
    map.lifeBar->addLifeQuick();
    // The task starts running at once and is awaited further down, so the achievements are counted
    // while the hero is being drawn in.
    const Task swallowing = swallow(hero);
    countAchievements();
    co_await swallowing;

    bool allowsAdvert = true;
    if (isLevelComplete_) {
        co_await wait(beforePopup);
        map.pauseGame();
        const bool leavesTutorial = nextMap == "Valley 1";
        // The order of the operands keeps `checkShowRate` from being called at all when the
        // tutorial is left.
        const bool asksForRating = !leavesTutorial && game.rateReminder.checkShowRate();
        // One interruption at most: a rating request rules out the advert, and leaving the
        // tutorial rules out both.
        allowsAdvert = !leavesTutorial && !asksForRating;
        if (asksForRating)
            co_await levelExit::remindToRate(map);
        auto& card = map.addOverlay(std::make_unique<LevelCompletePopup>(game));
        // The trick card below belongs to levels without `isLevelComplete`; a level that has it
        // never shows one, whatever its map key.
        co_await showCard(card);
    } else if (const auto trick = trickLearnedIn(map.mapKey())) {
        co_await wait(beforePopup);
        auto& card = map.addOverlay(std::make_unique<LearnedTrickPopup>(game, *trick));
        co_await showCard(card);
    }
    // Done before the level is closed, while its map is still there to take the atlases from.
    if (levelExit::endsReplay(map, nextMap.value()))
        levelExit::holdWorldAtlases(map);
    co_await levelExit::closeLevel(map, allowsAdvert);
    levelExit::route(map, nextMap.value());
}

void Portal::countAchievements() {
    levelExit::checkFlawlessVictory(map, nextMap.value());
    for (const auto& [destination, achievement] : questAchievements)
        if (nextMap == destination)
            game.progress.achievements.checkAchievement(achievement);
    game.progress.achievements.checkChain({Achievement::FIRST_TRAVEL, Achievement::TELEKINESIS});
}

} // namespace kipzo
