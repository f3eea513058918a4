#pragma once

#include "entities/enemies/Enemy.hpp"

namespace kipzo {

/// A frog that hops about its home, and chases or shoots at a hero above it. The first time the hero comes
/// near, the level stands still to show it off. Its death reveals the level's first quest item. No level file
/// names it; make one with `map.spawn<BossFrog>(node)`, where the frog arena's atlas is loaded for its
/// bubbles.
class BossFrog : public Enemy {
public:
    BossFrog(LevelMap& levelMap, const LevelNode& node);

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;
    void onAttacked(Entity& attacker) override;

private:
    Task showDialog();
    Task findMove();
    Task attack(float dx);
    /// `chaseDx` leads to the hero when it is being chased.
    Task hop(std::optional<float> chaseDx);
    void head(float speed);
    void revealQuestItem();

    bool isThinking_ = false;
    bool isShowedDialog_ = false;
};

} // namespace kipzo
