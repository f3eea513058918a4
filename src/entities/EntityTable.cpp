/*
 * Turns the class name in a level node into an entity. A constant table pairs each name with a
 * function of one common signature, and small templates produce most of these functions from an
 * entity's class or kind. createEntityNode searches the table by name and calls the function it
 * finds; a name that is not there ends in an Error whose wording depends on the name.
 * entityClassNames reads the same table, so the list of allowed names cannot drift from what can
 * be made.
 */
#include "entities/EntityTable.hpp"

#include "level/BkgPoint.hpp"

#include "entities/markers/CameraControl.hpp"
#include "entities/markers/CheckPoint.hpp"
#include "entities/markers/MiniPortal.hpp"
#include "entities/markers/Portal.hpp"
#include "entities/markers/SpecialSprite.hpp"
#include "entities/markers/TutorialSign.hpp"
#include "entities/platforms/ControlCirclePlatform.hpp"
#include "entities/platforms/ControlPlatform.hpp"
#include "entities/platforms/FallingObject.hpp"
#include "entities/platforms/JumpPlatform.hpp"
#include "entities/platforms/MoveCirclePlatform.hpp"
#include "entities/platforms/PitcherPlantPlatform.hpp"
#include "entities/platforms/PlatformAutoMove.hpp"
#include "entities/platforms/PlatformMove.hpp"
#include "entities/platforms/PlatformWeak.hpp"
#include "entities/platforms/PlatformX.hpp"
#include "entities/platforms/PlatformY.hpp"
#include "entities/platforms/QuicksandPlatform.hpp"
#include "entities/platforms/RottedWoodPlatform.hpp"
#include "entities/platforms/SpearPlatform.hpp"
#include "entities/platforms/Water.hpp"

// Pickups and people
#include "entities/pickups/Coin.hpp"
#include "entities/pickups/FeverItem.hpp"
#include "entities/pickups/LifeItem.hpp"
#include "entities/pickups/PotionItem.hpp"
#include "entities/pickups/QuestItem.hpp"
#include "entities/quests/NPC.hpp"
#include "entities/quests/NpcBoss.hpp"

// Enemies
#include "entities/enemies/BatEnemy.hpp"
#include "entities/enemies/BeeEnemy.hpp"
#include "entities/enemies/BombEnemy.hpp"
#include "entities/enemies/CactusEnemy.hpp"
#include "entities/enemies/CatapultEnemy.hpp"
#include "entities/enemies/DilloEnemy.hpp"
#include "entities/enemies/DropEnemy.hpp"
#include "entities/enemies/FishEnemy.hpp"
#include "entities/enemies/FlyMonkeyEnemy.hpp"
#include "entities/enemies/FlyPigEnemy.hpp"
#include "entities/enemies/GargoyleEnemy.hpp"
#include "entities/enemies/GroundEnemy.hpp"
#include "entities/enemies/GroundEnemy2.hpp"
#include "entities/enemies/HorizontalEnemy.hpp"
#include "entities/enemies/JumpEnemy.hpp"
#include "entities/enemies/JumpExplodeEnemy.hpp"
#include "entities/enemies/JumpStraightEnemy.hpp"
#include "entities/enemies/MummyEnemy.hpp"
#include "entities/enemies/ScorpionEnemy.hpp"
#include "entities/enemies/SkeletonEnemy.hpp"
#include "entities/enemies/SnailEnemy.hpp"
#include "entities/enemies/SnailEnemy2.hpp"
#include "entities/enemies/SpikyEnemy.hpp"
#include "entities/enemies/SpsTreeEnemy.hpp"
#include "entities/enemies/StandBiteTreeEnemy.hpp"
#include "entities/enemies/StandFireEnemy.hpp"
#include "entities/enemies/VerticalEnemy.hpp"
#include "entities/enemies/WildBoarEnemy.hpp"

// Bosses
#include "entities/bosses/frog/FrogMinionEnemy.hpp"
#include "entities/bosses/frog/GiantFrogBoss.hpp"
#include "entities/bosses/goblin/CannonPads.hpp"
#include "entities/bosses/goblin/GoblinBoss.hpp"
#include "entities/bosses/goblin/GoblinCannonBossFightingObject.hpp"
#include "entities/bosses/pumpkin/PumpkinBoss.hpp"
#include "entities/bosses/scorpion/ScorpionBoss.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy.hpp"
#include "entities/bosses/scorpion/ScorpionMinionEnemy2.hpp"

namespace kipzo {

namespace {

using Maker = std::unique_ptr<Entity> (*)(LevelMap&, const LevelNode&);

// T must derive from Entity and have a constructor that takes (map, node), or the table below does
// not compile.
template <class T>
std::unique_ptr<Entity> make(LevelMap& map, const LevelNode& node) {
    return std::make_unique<T>(map, node);
}

/// For a class that is nothing but its kind.
template <EntityKind kind>
std::unique_ptr<Entity> makeMarker(LevelMap& map, const LevelNode& node) {
    // The kind is a template argument because a plain function pointer carries no state: each kind
    // gets a function of its own with Maker's signature.
    return std::make_unique<BaseEntity>(map, kind, node);
}

// Differs from makeMarker in one argument: a wall also hands BaseEntity a physics filter, the one
// for platforms.
template <EntityKind kind>
std::unique_ptr<Entity> makeWall(LevelMap& map, const LevelNode& node) {
    return std::make_unique<BaseEntity>(map, kind, node, PhysicFilterData::Platform);
}

/// Level files may name it, but it has neither a picture nor a body.
std::unique_ptr<Entity> makeTreasureBox(LevelMap& map, const LevelNode&) {
    // The node stays unnamed since nothing is read from it; the parameter is there to fit Maker.
    // Whatever position or name the file gives is not passed on here.
    return std::make_unique<Entity>(map, EntityKind::TreasureBox);
}

// The name on the left is the one that level files use, and it need not match the class:
// "ActionSprite" and "AnimSprite" both make a SpecialSprite, and "GiantFrogBossEnemy" makes a
// GiantFrogBoss. Renaming a class therefore leaves the files valid, while changing a string here
// makes createEntityNode throw for files that still use it. Names must be unique, as the search
// stops at the first match and a second entry would never be reached.
constexpr std::pair<std::string_view, Maker> classes[] = {
    // Markers
    {"BkgPoint", make<BkgPoint>},
    {"SpawnPoint", makeMarker<EntityKind::SpawnPoint>},
    {"MiniSpawnPoint", makeMarker<EntityKind::MiniSpawnPoint>},
    {"CameraControl", make<CameraControl>},
    {"CheckPoint", make<CheckPoint>},
    {"MiniPortal", make<MiniPortal>},
    {"Portal", make<Portal>},
    {"SpecialSprite", make<SpecialSprite>},
    {"TutorialSign", make<TutorialSign>},
    {"CameraControlPhysic", make<CameraControlPhysic>},
    {"ActionSprite", make<SpecialSprite>},
    {"AnimSprite", make<SpecialSprite>},
    {"Wall", makeWall<EntityKind::Wall>},
    {"ReflectWall", makeWall<EntityKind::ReflectWall>},

    // Platforms
    {"Platform", make<Platform>},
    {"ControlCirclePlatform", make<ControlCirclePlatform>},
    {"ControlPlatform", make<ControlPlatform>},
    {"FallingObject", make<FallingObject>},
    {"JumpPlatform", make<JumpPlatform>},
    {"MoveCirclePlatform", make<MoveCirclePlatform>},
    {"PitcherPlantPlatform", make<PitcherPlantPlatform>},
    {"PlatformAutoMove", make<PlatformAutoMove>},
    {"PlatformMove", make<PlatformMove>},
    {"PlatformWeak", make<PlatformWeak>},
    {"PlatformX", make<PlatformX>},
    {"PlatformY", make<PlatformY>},
    {"QuicksandPlatform", make<QuicksandPlatform>},
    {"RottedWoodPlatform", make<RottedWoodPlatform>},
    {"SpearPlatform", make<SpearPlatform>},
    {"Water", make<Water>},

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
    {"QuestItem", make<QuestItem>},
    {"Npc", make<NPC>},
    {"NpcBoss", make<NpcBoss>},

    // Enemies
    {"BatEnemy", make<BatEnemy>},
    {"BeeEnemy", make<BeeEnemy>},
    {"BombEnemy", make<BombEnemy>},
    {"CactusEnemy", make<CactusEnemy>},
    {"CatapultEnemy", make<CatapultEnemy>},
    {"DilloEnemy", make<DilloEnemy>},
    {"DropEnemy", make<DropEnemy>},
    {"FishEnemy", make<FishEnemy>},
    {"FlyMonkeyEnemy", make<FlyMonkeyEnemy>},
    {"FlyPigEnemy", make<FlyPigEnemy>},
    {"GargoyleEnemy", make<GargoyleEnemy>},
    {"GroundEnemy", make<GroundEnemy>},
    {"GroundEnemy2", make<GroundEnemy2>},
    {"HorizontalEnemy", make<HorizontalEnemy>},
    {"JumpEnemy", make<JumpEnemy>},
    {"JumpExplodeEnemy", make<JumpExplodeEnemy>},
    {"JumpStraightEnemy", make<JumpStraightEnemy>},
    {"MummyEnemy", make<MummyEnemy>},
    {"ScorpionEnemy", make<ScorpionEnemy>},
    {"SkeletonEnemy", make<SkeletonEnemy>},
    {"SnailEnemy", make<SnailEnemy>},
    {"SnailEnemy2", make<SnailEnemy2>},
    {"SpikyEnemy", make<SpikyEnemy>},
    {"SpsTreeEnemy", make<SpsTreeEnemy>},
    {"StandBiteTreeEnemy", make<StandBiteTreeEnemy>},
    {"StandFireEnemy", make<StandFireEnemy>},
    {"VerticalEnemy", make<VerticalEnemy>},
    {"WildBoarEnemy", make<WildBoarEnemy>},

    // Bosses
    {"GiantFrogBossEnemy", make<GiantFrogBoss>},
    {"FrogMinionEnemy", make<FrogMinionEnemy>},
    {"PumpkinBossEnemy", make<PumpkinBoss>},
    {"ScorpionBossEnemy", make<ScorpionBoss>},
    {"ScorpionMinionEnemy", make<ScorpionMinionEnemy>},
    {"ScorpionMinionEnemy2", make<ScorpionMinionEnemy2>},
    {"GoblinBossEnemy", make<GoblinBoss>},
    {"GoblinCannonBossFightingObject", make<GoblinCannonBossFightingObject>},
    {"CannonFireBossFightingObject", make<CannonFireBossFightingObject>},
    {"CannonControlBossFightingObject", make<CannonControlBossFightingObject>},
};

// Picks the opening of the error text by a word within the unknown name. The tests run in order
// and the first hit wins, so "NpcWall" is reported as a wall. Each result is a view of a string
// literal, so it outlives the call.
std::string_view complaintAbout(std::string_view className) {
    const auto contains = [&](std::string_view word) {
        return className.find(word) != std::string_view::npos;
    };
    if (contains("Wall"))
        return "unknow wall ------------------ ";
    // Case counts: "npc_guard" does not contain "Npc" and gets the general text.
    if (contains("Npc"))
        return "unknow npc entity:";
    // An empty name contains none of the words, so it gets the general text too.
    return contains("BossFightingObject") ? "unknow obj ---------------- " : "unknow entity --------------- ";
}

} // namespace

// Hands ownership to the caller and never returns null: there is either a fresh entity or an
// exception. Whatever a constructor throws passes through unchanged.
std::unique_ptr<Entity> createEntityNode(LevelMap& map, const LevelNode& node) {
    // Whole names are compared, so "GroundEnemy2" does not stop at "GroundEnemy". The walk is
    // linear, with one comparison per entry up to the match.
    for (const auto& [className, maker] : classes)
        if (className == node.reflection)
            return maker(map, node);
    // The view is copied into a string first so that the name can be appended: "LavaWall" gives
    // "unknow wall ------------------ LavaWall".
    throw Error(std::string(complaintAbout(node.reflection)) + node.reflection);
}

// Fills a new vector in table order on each call. The vector belongs to the caller, but its views
// point at the table's literals, which last as long as the program.
std::vector<std::string_view> entityClassNames() {
    std::vector<std::string_view> names;
    for (const auto& [className, maker] : classes)
        names.push_back(className);
    return names;
}

} // namespace kipzo
