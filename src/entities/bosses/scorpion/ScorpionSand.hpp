#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// One fire sand of the scorpion's ring. It circles until it is at the top for the second time, then flies at
/// the hero in a widening wobble; a hero that it catches is held and burnt.
class ScorpionSand : public Entity {
public:
    /// `index` counts from 0 among the `count` sands of the ring.
    ScorpionSand(LevelMap& levelMap, Vec2 ringCenter, int index, int count);

    /// Once it flies: how far it will have got after so many more seconds.
    Vec2 wayIn(float seconds) const;

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

private:
    /// A key for its flame that no other sand has. After a hit, one of the last ring may still be flying.
    static std::string freeIndexName(const LevelMap& levelMap);
    /// The angle is its place in the ring, clockwise from the top.
    Task circle(Vec2 center, float ringAngle);
    void startFire();
    Task trap(Ref<Player> hero);
    void moveTo(Vec2 place);
    void removeSand();

    std::string indexName_;
    Ref<Group> image_;
    /// Towards where the hero was at the launch.
    Vec2 heading_;
    float flightTime_ = 0;
    Timer burnOut_;
};

} // namespace kipzo
