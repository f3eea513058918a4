#pragma once

#include "entities/bosses/frog/BossFrog.hpp"
#include "level/ParseXmlData.hpp"
#include "support/TestLevel.hpp"

namespace kipzo {

/// In milliseconds. Each step of a sequence may take a frame longer, and a stomp runs on for three.
inline constexpr double slack = 90;
/// For `holdHero`: beyond the notice of any enemy.
inline constexpr Vec2 farAway{-1200, -100};

/// One enemy on a long meadow, out of the hero's reach until a test brings the two together.
class EnemyArena : public TestLevel {
public:
    static constexpr float groundY = -110;
    static constexpr float homeX = 2400;

    /// `data` is the rest of the placement; `height` lifts it off the ground.
    explicit EnemyArena(std::string_view prefab, std::string_view data = "", float height = 0,
                        const Setup& setup = {})
        : TestLevel(fmt::format("meadow -400..6000 {}\n{} {} {} name enemy {}", groundY, prefab, homeX,
                                groundY - height, data),
                    setup),
          enemy(named<Enemy>("enemy")), home{enemy->initX, enemy->initY} {}

    Ref<Enemy> enemy;
    const Vec2 home;

    /// No level file can name a `BossFrog`, so it takes over the place, the art and the body of the enemy.
    void swapForBossFrog() {
        game.textures.loadAtlas("giantFrogBossTexture0");
        enemy->remove();
        for (const LevelNode& layer : parseDataFromFile(engine.files, levelFileOf(map()->mapKey())).child)
            for (const LevelNode& node : layer.child)
                if (node.name == "enemy")
                    enemy = map()->spawn<BossFrog>(node);
    }
    /// Gets the zoom over with that greets a near hero.
    void meetBossFrog() {
        swapForBossFrog();
        holdHero({-380, 0});
        run(50ms);
        runUntil([this] { return map()->isRunning(); }, 6s);
    }

    /// Keeps the hero still and untouchable, that far from the enemy's home.
    void holdHero(Vec2 offset) {
        dropHero(home + offset);
        player().capture(true);
    }

    /// Lets the hero's feet fall into the top of a body, and runs until they have met it.
    void stomp(const Entity& target) {
        const Rect box = target.body()->bounds();
        dropHero({box.center().x, box.top - Player::feetBox.bottom + 8});
        player().vy = 200;
        run(50ms);
    }
    void stomp() { stomp(*enemy); }

    /// A stomp in a dive.
    void dive() {
        dropHero(enemy->position() - Vec2{0, 220});
        step();
        player().dropDown();
        runUntil([this] { return enemy->isDisabled; }, 2s);
    }

    /// Starts a slam far away, and goes on until the hero is plunging.
    void startSlam() {
        dropHero({homeX - 1200, groundY - 200});
        player().activeSkill("foot");
        runUntil([this] { return player().vy > 300 && player().isSlamming(); }, 5s);
    }
    void slam() {
        startSlam();
        const Rect box = enemy->body()->bounds();
        player().setPosition({box.center().x, box.top - Player::feetBox.bottom});
        map()->centerCameraOn(player());
        run(50ms);
    }

    bool shows(std::string_view stateName) const { return enemy->currentStateName() == stateName; }
    double timeUntilShown(std::string_view stateName) {
        return timeUntil([&] { return shows(stateName); });
    }

    /// The box around its home that the enemy's position covers in that time.
    Rect coveredWithin(Millis time) {
        const auto place = [this] { return Rect::at(enemy->position() - home, {}); };
        Rect covered = place();
        for (const Millis end = engine.now() + time; engine.now() < end;) {
            step();
            covered = covered.united(place());
        }
        return covered;
    }

    int kills() const {
        return static_cast<int>(std::ranges::count(analytics, "Enemy Die", &AnalyticsEvent::category));
    }
};

} // namespace kipzo
