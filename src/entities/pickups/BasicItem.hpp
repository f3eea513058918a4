#pragma once

#include "level/BaseEntity.hpp"

namespace kipzo {

/// A pickup. The hero takes it with either part of its body, once; the hero's magnet draws it in.
class BasicItem : public BaseEntity {
public:
    BasicItem(LevelMap& levelMap, const LevelNode& node, EntityKind kind = EntityKind::None);

    void collision(const Contact& contact) override;
    /// Only a pickup that the magnet has touched is updated.
    void update(float dt, Millis time) override;
    bool inMagnetEffect() const { return static_cast<bool>(drawnTo_); }

protected:
    /// The node of a pickup that is dropped while the level runs.
    static LevelNode droppedNode(Vec2 place, std::string animation, float pictureScale = 1);

    /// `isDisabled` is set by then.
    virtual void collisionWithPlayer(Player& hero);
    void playSfx() const { playSound(sfx); }
    void sparkle(float effectScale = 1.5f) const;

    /// None when empty.
    std::string sfx;

private:
    Ref<Player> drawnTo_;
    float velocity_ = 0;
};

} // namespace kipzo
