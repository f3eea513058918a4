#pragma once

#include "entities/bosses/frog/FrogMinionEnemy.hpp"
#include "entities/enemies/Enemy.hpp"
#include "popups/SceneNames.hpp"
#include "support/TestLevel.hpp"

#include <gmock/gmock.h>

/// Ends the test unless the condition comes true within a minute of the arena's time.
#define AWAIT(arena, condition)                                                                              \
    ASSERT_TRUE((arena).runUntil([&] { return bool(condition); }, 60s)) << #condition

namespace kipzo {

/// One of the game's own arenas, with a hero that stays out of the fight until a test brings it in.
class BossArena : public TestLevel {
public:
    static constexpr std::string_view frog = "GiantFrogBoss 1";
    static constexpr std::string_view pumpkin = "BossPumpkin 1";
    static constexpr std::string_view scorpion = "ScorpionBoss 1";

    /// Has entered none yet.
    explicit BossArena(float width = 1136) : TestLevel(Options{.pixels = {width, 640}}) {}
    explicit BossArena(std::string_view mapKey, float width = 1136) : BossArena(width) {
        beginMap(mapKey);
        awaitHero();
    }

    void enterScene(std::string_view scene) {
        engine.scenes.gotoScene(scene);
        step();
        awaitHero();
    }

    /// Until its first invulnerability is over.
    void awaitHero() {
        if (!runUntilHeroAppears())
            throw Error(system.alerts.back().message);
        holdHero();
        runUntil([this] { return !player().inInvulnerable; }, 5s);
    }

    template <class T = Enemy>
    T& boss() const {
        return named<T>("boss");
    }
    bool shows(std::string_view stateName) const { return boss().currentStateName() == stateName; }
    long timesHeard(std::string_view sound) const { return std::ranges::count(sounds, sound); }

    /// Keeps it still and untouchable.
    void holdHero(Vec2 place = {-300, -400}) {
        player().arriveAt(place);
        player().capture(true);
    }

    /// Lets the hero's feet fall into the top of a body, and takes it away again once they have met.
    void stomp(const Entity& target) {
        const Rect box = target.body()->bounds();
        touchAt({box.center().x, box.top - Player::feetBox.bottom + 8});
    }
    /// Stomps every minion of the frog's wave that is under way, once each stands still.
    void stompFrogMinions() {
        for (FrogMinionEnemy* minion : all<FrogMinionEnemy>()) {
            run(1s);
            if (!minion->isVisible)
                continue;
            AWAIT(*this, minion->currentStateName() == "normal");
            stomp(*minion);
        }
    }
    void touchAt(Vec2 place) {
        player().arriveAt(place);
        player().vy = 100;
        run(60ms);
        if (hero() && !player().isDisabled)
            holdHero();
    }
};

} // namespace kipzo
