#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// The thunder icon. It stays for three seconds, and the hero's touch calls a bolt down on the scorpion.
class ThunderBossFightingObject : public Entity {
public:
    ThunderBossFightingObject(LevelMap& levelMap, Vec2 place);

    void collision(const Contact& contact) override;

private:
    Task stay();
    Task shiver();
};

} // namespace kipzo
