#pragma once

#include "entities/pickups/BasicItem.hpp"

namespace kipzo {

/// Starts a fever move, unless the hero is busy with a skill, and comes back after a while.
class FeverItem : public BasicItem {
public:
    static constexpr Millis timeRespawn = 20s;

    FeverItem(LevelMap& levelMap, const LevelNode& node) : BasicItem(levelMap, node, EntityKind::FeverItem) {}

private:
    virtual void doPlayerFever(Player&) {}
    void collisionWithPlayer(Player& hero) override;
    Task comeBack();
};

class AutoPinwheelItem : public FeverItem {
    using FeverItem::FeverItem;
    void doPlayerFever(Player& hero) override;
};

class AutoRollingItem : public FeverItem {
    using FeverItem::FeverItem;
    void doPlayerFever(Player& hero) override;
};

class AutoSlamItem : public FeverItem {
    using FeverItem::FeverItem;
    void doPlayerFever(Player& hero) override;
};

} // namespace kipzo
