#pragma once

#include "level/Bodies.hpp"
#include "support/TestLevel.hpp"

#include <gmock/gmock.h>

namespace kipzo {

/// A level with a long, flat meadow, and what the tests of the hero and its pickups ask about it.
class HeroLevel : public TestLevel {
public:
    /// The hero's y when its soles touch the meadow.
    static constexpr float standingY = -110 - Player::feetBox.bottom;
    /// Readings of the tilt sensor.
    static constexpr float fullRight = -0.25f;
    static constexpr float fullLeft = 0.25f;

    explicit HeroLevel(const std::string& more = {}, const Setup& setup = {})
        : TestLevel("meadow -400..4000 -110\n" + more, setup) {}

    /// Fails the test when the condition does not come true.
    void await(const std::function<bool()>& condition, Millis limit = 10s) {
        EXPECT_TRUE(runUntil(condition, limit));
    }
    void awaitWindUp() {
        await([this] { return player().isJumping; });
    }

    /// The smallest y that the hero reaches within that time.
    float peakWithin(Millis time) {
        float peak = player().y;
        runUntil([&] { return peak = std::min(peak, player().y), false; }, time);
        return peak;
    }

    /// A bare box of some kind, which does nothing by itself.
    Entity& addProp(EntityKind kind, Rect box, int dam = 20) {
        Entity& prop = map()->spawn<Entity>(kind);
        prop.setPosition(box.center());
        prop.addBody({.elements = {BodyElement::box(Rect::around({}, box.size()))},
                      .filter = PhysicFilterData::Enemy});
        prop.dam = dam;
        return prop;
    }

    void closeRateReminder() {
        await([this] { return game.isShowingRateReminder; });
        run(2s);
        pressBack();
    }

    /// How often a counted achievement has been reported.
    int counted(Achievement achievement) {
        return game.userData.getData().achievementInfos[AchievementComponent::serviceIdentifier(achievement)];
    }

    /// The hero bounces at its usual height, steers, and can be hurt.
    void expectOrdinaryHero() {
        awaitWindUp();
        EXPECT_NEAR(peakWithin(1s), standingY - 224, 18);
        tilt = fullLeft;
        step();
        EXPECT_EQ(player().vx, -Player::vxMax);
        tilt = 0;
        EXPECT_FALSE(player().onSuperPower);
        EXPECT_FALSE(player().isInSkill());
        EXPECT_EQ(player().dam, 1);
        EXPECT_TRUE(player().isBodyActive());
    }
};

} // namespace kipzo
