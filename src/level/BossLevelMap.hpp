#pragma once

#include "level/LevelMap.hpp"

namespace kipzo {

/// The level map of a boss arena: the camera stays on the background point, the walls "wall_left" and
/// "wall_right" close the sides of the screen, and the reward stays hidden until the boss shows it.
class BossLevelMap : public LevelMap {
public:
    using LevelMap::LevelMap;

    void checkBkgPos() override {}

protected:
    void registerByKind(Entity& entity, const LevelNode* node) override;
    void placeHero() override;
    void onHeroAppeared() override;

private:
    void moveWallsToTheEdges();
};

} // namespace kipzo
