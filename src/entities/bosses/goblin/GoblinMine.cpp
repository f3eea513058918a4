/*
 * Runs the mine's life in one coroutine from the constructor: two seconds without a body, five
 * armed, one and a half swollen, then the blast. A contact can bring `explode` forward once the
 * body is there.
 */
#include "entities/bosses/goblin/GoblinMine.hpp"

#include "entities/bosses/goblin/BallExplosion.hpp"
#include "entities/enemies/Enemy.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

LevelNode mineNode(Vec2 place, Vec2 size) {
    LevelNode node = pictureNode("min_inactive.png", place, size);
    node.sprites.front().extraDatas.set("onAction", "min_active.png");
    return node;
}

} // namespace

GoblinMine::GoblinMine(LevelMap& levelMap, Vec2 place, Vec2 size)
    : MultySprites(levelMap, EntityKind::Item, mineNode(place, size)) {
    tick();
}

Task GoblinMine::tick() {
    co_await wait(2s);
    showState("onAction");
    addBoxBody(*this, PhysicFilterData::Enemy);
    co_await wait(5s);
    scale(1.2f);
    co_await wait(1500ms);
    explode();
}

void GoblinMine::collision(const Contact& contact) {
    if (heroMet(contact) || (contact.began() && kindOfOther(contact) == EntityKind::Explosion))
        explode();
}

void GoblinMine::explode() {
    // The blast takes its place and size from the mine, so it is spawned before `remove`.
    map.spawn<BallExplosion>(GoblinBallExplosion, position(), originScaleX);
    remove();
}

} // namespace kipzo
