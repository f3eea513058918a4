#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// The base of whatever gets about by jumping from platforms. Any hit kills it, spear or not: at once while
/// it stands, and where it lands when it is hit in the air.
class HoppingEnemy : public Enemy {
public:
    using Enemy::Enemy;

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;
    void collisionWithPlatform() override;
    void onAttacked(Entity& attacker) override;

protected:
    enum class Ending { Standing, FlungAtScreen, AfterFall };

    /// Standing on its platform.
    bool isThinking = false;
    /// Falling after a hit in the air.
    bool isDropping = false;
    bool canOnScreen = true;

    /// It has landed unhurt, and stands until it takes off.
    virtual void thinkOnPlatform() = 0;
    /// The look and the speed of its fall after a hit in the air.
    virtual void stun() = 0;
    /// It is out of play already.
    virtual void die(Ending ending) = 0;

    /// Shows the state for that long, then takes off.
    void windUp(std::string_view stateName, Millis time);

private:
    Task takeOffAfter(Millis time);

    /// It still overlaps its platform for the first frames of a hop.
    bool isOnPlatform_ = false;
};

} // namespace kipzo
