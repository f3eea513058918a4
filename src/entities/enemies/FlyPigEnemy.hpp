#pragma once

#include "entities/enemies/VerticalEnemy.hpp"

namespace kipzo {

/// A pig that hangs from a balloon: its part "ballon", and the first element of its body. A touch of the
/// balloon pops it, and the pig falls away.
class FlyPigEnemy : public VerticalEnemy {
public:
    FlyPigEnemy(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    Task explodeBallon();

    Ref<Widget> ballon_;
    bool isDrop_ = false;
};

} // namespace kipzo
