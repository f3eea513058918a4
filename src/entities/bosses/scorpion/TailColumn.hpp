#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// The harm of the scorpion's tail, which shoots up out of the sand. The picture is the scorpion's own.
class TailColumn : public Entity {
public:
    TailColumn(LevelMap& levelMap, float spot);

private:
    Task thrust();
};

} // namespace kipzo
