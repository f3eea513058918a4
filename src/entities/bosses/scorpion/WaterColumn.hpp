#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// A whirl that rises from the sand as a warning, and hurts once it stands.
class WaterColumn : public Entity {
public:
    /// `indexName` keeps its particles apart from another column's.
    WaterColumn(LevelMap& levelMap, float spot, std::string indexName);

private:
    Task rise(std::string indexName);
};

} // namespace kipzo
