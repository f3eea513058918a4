#include "toolkit/extras/PhysicCollisionFilter.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

void PhysicCollisionFilter::addNewTypes(const std::vector<std::string>& names) {
    requireRoom();
    for (const std::string& name : names) {
        if (std::ranges::count(types_, name, &Type::name) > 0)
            continue;
        requireRoom();
        types_.push_back(
            {name, {.categoryBits = static_cast<std::uint16_t>(1 << types_.size()), .maskBits = 0}});
    }
}

void PhysicCollisionFilter::addCollisionRules(std::string_view name, std::vector<std::string>& names) {
    CollisionFilter& joined = types_[indexOf(name)].filter;
    for (Type& other : types_) {
        const auto entry = std::ranges::find(names, other.name);
        if (entry == names.end())
            continue;
        joined.maskBits |= other.filter.categoryBits;
        other.filter.maskBits |= joined.categoryBits;
        names.erase(entry);
    }
}

void PhysicCollisionFilter::dump(Engine& engine) const {
    constexpr std::string_view row = " {:<14} | {:>10} | {:>10} |";
    engine.print("Dump physic collision filter setting ...");
    engine.print("");
    engine.print(row, "Type", "Category", "MaskBits");
    engine.print("----------------|------------|------------|");
    for (const auto& [name, filter] : types_)
        engine.print(row, name, filter.categoryBits, filter.maskBits);
}

std::size_t PhysicCollisionFilter::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(types_, name, &Type::name);
    if (found == types_.end())
        throw Error(fmt::format("PhysicCollisionFilter: Cannot find type: {}", name));
    return found - types_.begin();
}

void PhysicCollisionFilter::requireRoom() const {
    if (types_.size() == std::numeric_limits<decltype(CollisionFilter::categoryBits)>::digits)
        throw Error("PhysicCollisionFilter: You reached maximum type!!!");
}

} // namespace kipzo
