#pragma once

#include "entities/bosses/Boss.hpp"

#include <array>

namespace kipzo {

class FrogMinionEnemy;

/// The first boss. From its ledge it sends minions down; when they are dead it jumps down, rolls into the
/// left wall and lies open to one or two stomps. Only the first element of its body lands.
class GiantFrogBoss : public Boss {
public:
    enum class Step { Spawn, JumpDown, Roll, RollBack, LieOpen, JumpBack };

    GiantFrogBoss(LevelMap& levelMap, const LevelNode& node);

    Step currentAction = Step::Spawn;

    /// Hides the two minions that every wave reuses. The fight does not start without them.
    void initTwoFrogs(FrogMinionEnemy& frog1, FrogMinionEnemy& frog2);
    /// For a minion that has finished dying.
    void checkAliveMinions();

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;
    void onAttacked(Entity& attacker) override;

private:
    Task wake();
    Task cycle();
    Task spawnFrog();
    Task startFireBubble();
    Task spit();
    Task jumpDown();
    Task roll();
    Task lieOpen();
    Task jumpToPlat();
    Task reelFromFirstHit();
    Task reelFromSecondHit();
    Task rage();
    void followParabola(float dt);

    std::array<Ref<FrogMinionEnemy>, 2> tableMinions_;
    Signal<> waveEnded_;
    Signal<> metPlatform_;
    Signal<> metWall_;
    /// Busy: it does not move.
    bool isAction_ = true;
    /// It has been hit since it last lay open.
    bool isSecondAttacked_ = false;
    /// Where the jump back began.
    Vec2 takeOff_;
    Ref<Group> dust_;
};

} // namespace kipzo
