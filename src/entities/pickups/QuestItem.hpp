#pragma once

#include "entities/pickups/BasicItem.hpp"

namespace kipzo {

/// Fills the quest slot of its name. The last one opens the level's portal or, where there is none, ends the
/// level.
class QuestItem : public BasicItem {
public:
    QuestItem(LevelMap& levelMap, const LevelNode& node);

    void onLevelBuilt() override;

private:
    void collisionWithPlayer(Player& hero) override;
    void deliver();

    std::optional<std::string> nextMap_;
};

} // namespace kipzo
