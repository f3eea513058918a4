/*
 * Walks the goblin between five stations and has it throw a series of balls at each. One task in
 * `timer` picks a station, waits for update to signal the arrival, throws, and starts over. The
 * throws top up minions first, then mines, and end with a cannon ball. A hit pauses the wait
 * between throws; a deadly one cancels the whole task.
 */
#include "entities/bosses/goblin/GoblinBoss.hpp"

#include "engine/Text.hpp"
#include "entities/bosses/goblin/GoblinBalls.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

struct Station {
    float offset;
    /// Up, and towards the middle of the arena.
    int lowAngle;
    int highAngle;
};

// Offsets count from the goblin's starting place. `indexPos` counts from 1, so lookups subtract
// one.
constexpr Station stations[] = {
    {-475 * mapScale, 268, 320}, {-240 * mapScale, 260, 300}, {0, 250, 290},
    {240 * mapScale, 240, 280},  {475 * mapScale, 220, 272},
};

constexpr float vxMaxOrigin = 100 * mapScale;
constexpr int maxMinion = 2;

// Drops the references whose entity is gone before counting, which also keeps the lists short.
int countAlive(std::vector<Ref<Entity>>& entities) {
    std::erase(entities, nullptr);
    return static_cast<int>(entities.size());
}

} // namespace

GoblinBoss::GoblinBoss(LevelMap& levelMap, const LevelNode& node) : Enemy(levelMap, node) {
    hp = maxHp;
    dam = 45;
    timer = cycle();
}

Task GoblinBoss::cycle() {
    co_await wait(2s);
    for (;;) {
        co_await findTargetPos();
        co_await arrived_;
        co_await action();
    }
}

Task GoblinBoss::findTargetPos() {
    engine().reseedFromWallClock();
    int target = indexPos;
    // Draws again until the station differs, so the goblin always moves.
    while (target == indexPos)
        target = engine().random.integer(1, std::size(stations));
    stationSign_ =
        parent()->add<Text>(std::to_string(target), TextStyle{.size = 40 * mapScale, .outlineWidth = 3});
    stationSign_->setPosition({x, y - 80 * mapScale});
    co_await wait(1s);

    const float wounds = 1 - static_cast<float>(hp) / maxHp;
    // Speeds up with its wounds: at half health the factor is 1.25, and it nears 1.5 as health
    // runs out.
    vx = vxMaxOrigin * (1 + wounds / 2) * (target > indexPos ? 1 : -1);
    face(vx);
    indexPos = target;
    isWalking_ = true;
    stationSign_->remove();
}

void GoblinBoss::update(float dt, Millis) {
    if (isDisabled || !isWalking_)
        return;
    x += vx * dt;
    // Distance past the target times velocity turns positive on either side once the goblin is
    // there. Walking right at 100, 5 short gives -500 and 2 beyond gives 200.
    if ((x - initX - stations[indexPos - 1].offset) * vx >= 0) {
        isWalking_ = false;
        arrived_.emit();
    }
}

Task GoblinBoss::action() {
    showState("onAction");
    engine().reseedFromWallClock();
    // Counted once and then raised by hand, because a thrown ball joins the lists only after it
    // lands, if at all.
    int minions = countAlive(tableMinions);
    int mines = countAlive(tableMines);
    co_await wait(1s);

    // Each throw settles what follows it, so a hit during the wait after it holds that step up but does not
    // change it.
    const auto nextThrow = [&] {
        if (minions < maxMinion)
            return Throw::Minion;
        return mines < maxMine() ? Throw::Mine : Throw::Cannon;
    };
    // With 50 hp and nothing alive, it throws a minion, another after 0.5 s, a mine after 2.5 s,
    // and the cannon ball after 2.5 s more.
    for (Throw step = nextThrow(); step != Throw::Cannon;) {
        if (step == Throw::Minion) {
            map.spawn<GoblinMinionSpawnBall>(*this, throwAngle());
            ++minions;
        } else {
            map.spawn<GoblinMineBall>(*this, throwAngle());
            ++mines;
        }
        const Throw next = nextThrow();
        // Kept in a member so that a hit can pause it.
        nextThrow_ = wait(next == step ? 500ms : 2500ms);
        step = next;
        co_await nextThrow_;
    }
    map.spawn<GoblinBossBall>(*this, throwAngle());
    nextThrow_ = wait(2s);
    co_await nextThrow_;
    showState("normal");
}

float GoblinBoss::throwAngle() const {
    const Station& station = stations[indexPos - 1];
    return static_cast<float>(engine().random.integer(station.lowAngle, station.highAngle));
}

// No mines at 70 hp or more, one from 30 to 69, two below 30.
int GoblinBoss::maxMine() const {
    if (hp < 30)
        return 2;
    return hp < 70 ? 1 : 0;
}

void GoblinBoss::onAttacked(Entity& attacker) {
    isDisabled = true;
    showState("onAttacked");
    hp -= attacker.dam;
    if (hp > 0) {
        flinch();
        return;
    }
    timer.cancel();
    // The number hangs on the parent, and the cancelled task can no longer take it down.
    if (stationSign_)
        stationSign_->remove();
    onDeath();
}

Task GoblinBoss::flinch() {
    // Walking needs no pause of its own, since update stands still while `isDisabled` is set.
    nextThrow_.pause();
    co_await wait(1s);
    isDisabled = false;
    showState("normal");
    nextThrow_.resume();
}

} // namespace kipzo
