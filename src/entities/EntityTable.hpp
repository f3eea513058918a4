#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// Makes the entity of the class that the node's `reflection` names. Throws for a class that does not exist.
std::unique_ptr<Entity> createEntityNode(LevelMap& map, const LevelNode& node);

/// Every class name that a level file may use.
std::vector<std::string_view> entityClassNames();

} // namespace kipzo
