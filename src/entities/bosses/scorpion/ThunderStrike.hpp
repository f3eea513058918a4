#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class LevelMap;
class ScorpionBoss;

/// A bolt on the scorpion, for which the level stands still in the dark. Add it to the boss's map; it removes
/// itself when the shock is over.
class ThunderStrike : public Group {
public:
    explicit ThunderStrike(ScorpionBoss& boss);

private:
    Task strike(DisplayObject& darkness, ScorpionBoss& boss);
    Task flicker(DisplayObject& darkness);
    void finish();

    LevelMap& map_;
};

} // namespace kipzo
