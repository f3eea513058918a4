#pragma once

#include "engine/Physics.hpp"

#include <string>
#include <vector>

namespace kipzo {

class Engine;

/// Builds collision filters from names: each type gets the next category bit, and rules join types in pairs.
class PhysicCollisionFilter {
public:
    /// Skips the names that it knows. Throws beyond 16 types.
    void addNewTypes(const std::vector<std::string>& names);
    /// Lets that type and each of the named ones meet, and takes those out of the list. Throws when the first
    /// is unknown.
    void addCollisionRules(std::string_view name, std::vector<std::string>& names);
    /// Throws for an unknown name.
    CollisionFilter getCollisionFilter(std::string_view name) const { return types_[indexOf(name)].filter; }

    void clear() { types_.clear(); }
    void dump(Engine& engine) const;

private:
    struct Type {
        std::string name;
        CollisionFilter filter;
    };

    std::size_t indexOf(std::string_view name) const;
    void requireRoom() const;

    std::vector<Type> types_;
};

} // namespace kipzo
