/*
 * Answers the pilot's questions from the game's own state, mostly by handing them to the goal and
 * fight functions together with the lookout. The lookout finds only things it has named, so hasMet
 * depends on earlier tracking.
 */
#include "playtest/pilot/Sight.hpp"

#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"
#include "playtest/pilot/Fights.hpp"
#include "playtest/pilot/Goals.hpp"

namespace kipzo::pilot {

std::vector<std::vector<Goal>> FullSight::goals(const LevelMap& map) {
    return goalsOf(map, lookout_);
}

std::vector<Goal> FullSight::hints(const LevelMap& map) const {
    return hintsOf(map);
}

bool FullSight::hasMet(const Goal& goal, const Player& hero, const Flyer&) const {
    // A thing that has gone has been met as much as it ever will be.
    if (goal.entity) {
        // A thing that the lookout never named is not found either, and so counts as met.
        const Entity* entity = lookout_.find(goal.entity);
        return !entity || entity->isDisabled;
    }
    return hero.body() && hero.body()->bounds().intersects(goal.box);
}

bool FullSight::isFight(const LevelMap& map) const {
    return pilot::isFight(map);
}

Goal FullSight::fightGoal(const LevelMap& map) const {
    return fightGoalOf(map, lookout_);
}

int FullSight::health(const LevelMap& map) const {
    // A level without a life bar counts as full health.
    return map.lifeBar ? map.lifeBar->currentLife() : LifeBar::maxLife;
}

void FullSight::foresee(World& world, const LevelMap& map) const {
    foreseeFight(world, map, lookout_);
}

} // namespace kipzo::pilot
