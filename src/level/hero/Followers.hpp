#pragma once

#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

/// Something that goes wherever the hero goes, and ends with it. Make one with `giveFollower`.
class Follower : public Entity {
public:
    const Ref<Player> player;

    void update(float dt, Millis time) override;

protected:
    Follower(LevelMap& levelMap, EntityKind kind, Player& hero);
    virtual void follow() { setPosition(player->position()); }
};

/// Lies on the world's bottom line, under the hero.
class PlayerCloud : public Follower {
public:
    PlayerCloud(LevelMap& levelMap, Player& hero);
    void removeCloud();

private:
    void follow() override { x = player->x; }
};

/// Draws the pickups that it touches to the hero.
class PlayerMagnet : public Follower {
public:
    PlayerMagnet(LevelMap& levelMap, Player& hero, float radius);
    void removeMagnet() { needRemove = true; }
};

/// A circle around the hero. It is only a look, and wards nothing off.
class PlayerShield : public Follower {
public:
    PlayerShield(LevelMap& levelMap, Player& hero);
    void removeShield() { needRemove = true; }
};

/// Makes and registers a follower, just behind the hero.
template <std::derived_from<Follower> T, class... Args>
T& giveFollower(Player& hero, Args... args) {
    T& follower = hero.map.spawn<T>(hero, args...);
    hero.parent()->insert(follower);
    hero.toFront();
    return follower;
}

} // namespace kipzo
