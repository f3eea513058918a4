#pragma once

#include "engine/Physics.hpp"

/// Which bodies report contacts with each other. Enemies meet only the hero, platforms and explosions; an
/// item meets only the hero and its magnet.
namespace kipzo::PhysicFilterData {

inline constexpr CollisionFilter Player{1, 127};
inline constexpr CollisionFilter Enemy{2, 5};
inline constexpr CollisionFilter Platform{4, 3};
inline constexpr CollisionFilter Item{8, 1};
inline constexpr CollisionFilter Npc{16, 1};
inline constexpr CollisionFilter Fire{32, 1};
inline constexpr CollisionFilter Shield{1, 34};
inline constexpr CollisionFilter Magnet{1, 8};
inline constexpr CollisionFilter Ball{2, 4};
inline constexpr CollisionFilter Explosion{4, 3};
inline constexpr CollisionFilter NoCollision{128, 128};

} // namespace kipzo::PhysicFilterData
