#pragma once

#include "entities/quests/QuestGiver.hpp"

namespace kipzo {

/// The quest giver before a boss. It speaks as soon as the hero comes near, and the arena follows the dialog.
class NpcBoss : public QuestGiver {
public:
    NpcBoss(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;

private:
    void acceptQuest(const std::string& nextMap) override { leaveForArena(nextMap); }
    Task leaveForArena(std::string nextMap);
};

} // namespace kipzo
