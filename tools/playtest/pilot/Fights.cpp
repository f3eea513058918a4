#include "playtest/pilot/Fights.hpp"

#include "entities/bosses/frog/GiantFrogBoss.hpp"
#include "entities/bosses/pumpkin/PumpkinBoss.hpp"
#include "entities/bosses/scorpion/ScorpionSand.hpp"
#include "entities/bosses/scorpion/ThunderBossFightingObject.hpp"
#include "entities/bosses/scorpion/WaterColumn.hpp"
#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"

namespace kipzo::pilot {

namespace {

/// From the middle of a boss: out of its way, and within one bounce of it.
constexpr float waitingDistance = 215;
/// A fire sand burns three times, and swings this far from its line.
constexpr int sandDamage = 60;
constexpr float sandSwing = 25;

template <class T>
bool is(const Entity& entity) {
    return dynamic_cast<const T*>(&entity) != nullptr;
}

Goal waitAt(float x) {
    return {{.box = {x - 10, -640, x + 10, 0}}};
}

/// On the hero's side of it, if there is room.
Goal waitBeside(float x, const LevelMap& map) {
    const float side = map.player->x < x ? -waitingDistance : waitingDistance;
    const bool fits = std::abs(x + side) < map.game.screen.actualWidth / 2 - 50;
    return waitAt(fits ? x + side : x - side);
}

std::optional<Goal> placeToWait(const Boss& boss, const LevelMap& map) {
    if (const auto* frog = dynamic_cast<const GiantFrogBoss*>(&boss)) {
        if (frog->currentAction == GiantFrogBoss::Step::RollBack)
            return waitBeside(frog->x + frog->vx * (525 - frog->vy) / frog->ay, map);
    } else if (const auto* pumpkin = dynamic_cast<const PumpkinBoss*>(&boss)) {
        if (pumpkin->vy > 0 && !pumpkin->checkPlayerPos)
            return waitBeside(pumpkin->x, map);
    }
    return boss.hp > 0 ? std::optional(waitAt(0)) : std::nullopt;
}

} // namespace

std::vector<std::vector<Goal>> fightGoalsOf(const LevelMap& map, const Lookout& lookout) {
    const Boss* boss = LevelMap::findIn<Boss>(map.tableObjects, "boss");
    if (!boss)
        return {};
    enum Rank { Thunder, Stomp, Heal, Wait, RankCount };
    std::vector<std::vector<Goal>> goals(RankCount);
    for (const Ref<Entity>& entity : map.entities()) {
        if (!entity || !entity->isBodyActive())
            continue;
        if (is<ThunderBossFightingObject>(*entity))
            goals[Thunder].push_back({lookout.track(*entity)});
        else if (entity->entity == EntityKind::Enemy && !entity->haveSpear && !entity->isDisabled)
            goals[Stomp].push_back({lookout.track(*entity), Goal::Touch::Stomp});
        else if (entity->entity == EntityKind::PotionItem && map.lifeBar->currentLife() < LifeBar::maxLife)
            goals[Heal].push_back({lookout.track(*entity)});
    }
    if (const auto place = placeToWait(*boss, map))
        goals[Wait].push_back(*place);
    return goals;
}

void foreseeFight(World& world, const LevelMap& map, const Lookout& lookout) {
    for (const Ref<Entity>& entity : map.entities()) {
        if (!entity || entity->entity == EntityKind::Coin)
            continue;
        if (is<ScorpionSand>(*entity) && !entity->isDisabled) {
            Hazard sand{lookout.track(*entity), sandDamage};
            sand.box = sand.box.grown(sandSwing);
            sand.velocity = static_cast<ScorpionSand&>(*entity).course();
            sand.fallRate = 0;
            world.hazards.push_back(sand);
        } else if (is<WaterColumn>(*entity) && !entity->isBodyActive()) {
            world.hazards.push_back({lookout.track(*entity), entity->dam});
        }
    }
}

} // namespace kipzo::pilot
