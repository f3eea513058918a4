#include "entities/EntityTable.hpp"

#include "level/BkgPoint.hpp"

#include "entities/platforms/Platform.hpp"

// Pickups and people
#include "entities/pickups/Coin.hpp"
#include "entities/pickups/FeverItem.hpp"
#include "entities/pickups/LifeItem.hpp"
#include "entities/pickups/PotionItem.hpp"

// Enemies

// Bosses

namespace kipzo {

namespace {

using Maker = std::unique_ptr<Entity> (*)(LevelMap&, const LevelNode&);

template <class T>
std::unique_ptr<Entity> make(LevelMap& map, const LevelNode& node) {
    return std::make_unique<T>(map, node);
}

/// For a class that is nothing but its kind.
template <EntityKind kind>
std::unique_ptr<Entity> makeMarker(LevelMap& map, const LevelNode& node) {
    return std::make_unique<BaseEntity>(map, kind, node);
}

template <EntityKind kind>
std::unique_ptr<Entity> makeWall(LevelMap& map, const LevelNode& node) {
    return std::make_unique<BaseEntity>(map, kind, node, PhysicFilterData::Platform);
}

/// Level files may name it, but it has neither a picture nor a body.
std::unique_ptr<Entity> makeTreasureBox(LevelMap& map, const LevelNode&) {
    return std::make_unique<Entity>(map, EntityKind::TreasureBox);
}

constexpr std::pair<std::string_view, Maker> classes[] = {
    // Markers
    {"BkgPoint", make<BkgPoint>},
    {"SpawnPoint", makeMarker<EntityKind::SpawnPoint>},
    {"MiniSpawnPoint", makeMarker<EntityKind::MiniSpawnPoint>},
    {"Wall", makeWall<EntityKind::Wall>},
    {"ReflectWall", makeWall<EntityKind::ReflectWall>},

    // Platforms
    {"Platform", make<Platform>},

    // Pickups and people
    {"Coin", make<Coin>},
    {"BasicItem", make<BasicItem>},
    {"FeverItem", make<FeverItem>},
    {"AutoPinwheelItem", make<AutoPinwheelItem>},
    {"AutoRollingItem", make<AutoRollingItem>},
    {"AutoSlamItem", make<AutoSlamItem>},
    {"LifeItem", make<LifeItem>},
    {"PotionItem", make<PotionItem>},
    {"TreasureBox", makeTreasureBox},

    // Enemies

    // Bosses
};

std::string_view complaintAbout(std::string_view className) {
    const auto contains = [&](std::string_view word) {
        return className.find(word) != std::string_view::npos;
    };
    if (contains("Wall"))
        return "unknow wall ------------------ ";
    if (contains("Npc"))
        return "unknow npc entity:";
    return contains("BossFightingObject") ? "unknow obj ---------------- " : "unknow entity --------------- ";
}

} // namespace

std::unique_ptr<Entity> createEntityNode(LevelMap& map, const LevelNode& node) {
    for (const auto& [className, maker] : classes)
        if (className == node.reflection)
            return maker(map, node);
    throw Error(std::string(complaintAbout(node.reflection)) + node.reflection);
}

std::vector<std::string_view> entityClassNames() {
    std::vector<std::string_view> names;
    for (const auto& [className, maker] : classes)
        names.push_back(className);
    return names;
}

} // namespace kipzo
