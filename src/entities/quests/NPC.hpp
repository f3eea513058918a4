#pragma once

#include "entities/quests/QuestGiver.hpp"
#include "level/GuideArrow.hpp"

namespace kipzo {

/// The ordinary quest giver, whom the hero meets by landing on it. After the dialog it wakes the next quest
/// giver, or gives its present if it has one and opens the level's portal; without a portal it ends the level
/// itself.
class NPC : public QuestGiver {
public:
    NPC(LevelMap& levelMap, const LevelNode& node);

    void onLevelBuilt() override;
    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    Task meet(Player& hero);
    void acceptQuest(const std::string& nextMap) override;
    Task openPresent();
    Task sendOn(std::string nextMap);
    Task goNextMap(std::string nextMap);
    void releaseHero();

    const bool isSubNpc_;
    const bool isLevelComplete_;
    const bool givesStars_;
    const std::optional<std::string> present_;
    const std::string presentSfx_;
    GuideArrow arrow_{*this};
    std::optional<std::string> playbackMusic_;
};

} // namespace kipzo
