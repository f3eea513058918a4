#pragma once

#include "entities/bosses/BaseBossFightingObject.hpp"

namespace kipzo {

class GoblinCannonBossFightingObject;

/// A pad that works the cannon at the hero's touch, and then rests for a second.
class CannonPad : public BaseBossFightingObject {
public:
    CannonPad(LevelMap& levelMap, const LevelNode& node);

    /// The scene links it; until then a touch does nothing.
    Ref<GoblinCannonBossFightingObject> goblinCannon;

private:
    virtual void work(GoblinCannonBossFightingObject& cannon) = 0;
    void collisionWithPlayer(Player& hero) override;
};

class CannonFireBossFightingObject : public CannonPad {
public:
    using CannonPad::CannonPad;

private:
    void work(GoblinCannonBossFightingObject& cannon) override;
};

class CannonControlBossFightingObject : public CannonPad {
public:
    using CannonPad::CannonPad;

private:
    void work(GoblinCannonBossFightingObject& cannon) override;
};

} // namespace kipzo
