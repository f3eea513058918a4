#pragma once

#include "level/BaseEntity.hpp"

namespace kipzo {

/// What the two camera triggers share: they make the camera look down or up, and the other way for a hero
/// that passes leftward.
///
/// Level data: `type`, "down" or "up"; `fixed`, for the same look in both directions.
class CameraTrigger : public BaseEntity {
protected:
    CameraTrigger(LevelMap& levelMap, EntityKind kind, const LevelNode& node,
                  std::optional<CollisionFilter> filter);

    void activeCamera(Player& hero, bool isRightward) const;

private:
    bool looksDown_;
    bool isFixed_;
};

/// A trigger that is a vertical line.
class CameraControl : public CameraTrigger {
public:
    CameraControl(LevelMap& levelMap, const LevelNode& node)
        : CameraTrigger(levelMap, EntityKind::CameraControl, node, std::nullopt) {}

    void update(float dt, Millis time) override;

private:
    std::optional<float> oldPlayerX_;
};

/// A trigger that is the area of its body.
class CameraControlPhysic : public CameraTrigger {
public:
    CameraControlPhysic(LevelMap& levelMap, const LevelNode& node)
        : CameraTrigger(levelMap, EntityKind::CameraControlPhysic, node, PhysicFilterData::Item) {}

    void collision(const Contact& contact) override;
};

} // namespace kipzo
