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

protected:
    /// Off for a second.
    void rest();
};

class CannonFireBossFightingObject : public CannonPad {
public:
    using CannonPad::CannonPad;

private:
    void collisionWithPlayer(Player& hero) override;
};

/// Without a cannon it stays off after the first touch.
class CannonControlBossFightingObject : public CannonPad {
public:
    using CannonPad::CannonPad;

private:
    void collisionWithPlayer(Player& hero) override;
};

} // namespace kipzo
