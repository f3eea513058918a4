#pragma once

#include "entities/bosses/BaseBossFightingObject.hpp"

namespace kipzo {

class Text;

/// The hero's cannon. Its node needs a part "barrel" that points right; the state "onAction" shows it loaded.
class GoblinCannonBossFightingObject : public BaseBossFightingObject {
public:
    GoblinCannonBossFightingObject(LevelMap& levelMap, const LevelNode& node);

    Group& barrel;
    bool canFire = false;
    /// Of the five angles, from 1 at the left.
    int currentIndexRotation = 3;

    void reload();
    /// Does nothing unless it is loaded.
    void fire();
    /// Turns to the next angle, and from the last back to the first.
    void changeTarget();

private:
    Group& mountBarrel();

    Text& indexSign_;
};

} // namespace kipzo
