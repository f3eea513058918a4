#pragma once

#include "level/Bodies.hpp"
#include "level/ObjectUtils.hpp"
#include "toolkit/Widget.hpp"

namespace kipzo {

class Game;
class LevelMap;
class Player;

/// What an entity is to the other party of a contact, and to the level map's registries.
enum class EntityKind {
    None,
    Player,
    PlayerCloud,
    PlayerShield,
    PlayerMagnet,
    Enemy,
    BeeEnemy,
    EnemyFire,
    Explosion,
    FallingObject,
    Platform,
    ControlPlatform,
    Wall,
    ReflectWall,
    Water,
    Coin,
    FeverItem,
    LifeItem,
    PotionItem,
    QuestItem,
    TreasureBox,
    Item,
    NPC,
    Portal,
    MiniPortal,
    BkgPoint,
    BgImage,
    SpawnPoint,
    MiniSpawnPoint,
    CheckPoint,
    CameraControl,
    CameraControlPhysic,
    TutorialSign,
    Sprite,
    ItemBossFighting,
    BossFightingObject,
};

/// Anything that lives in a level. One that a level file can name has the constructor `(LevelMap&, const
/// LevelNode&)` and a row in entities/EntityTable.cpp; any other is made with `LevelMap::spawn`.
class Entity : public Widget {
public:
    Entity(LevelMap& levelMap, EntityKind kind);
    /// Named, placed and shown or hidden as the node says.
    Entity(LevelMap& levelMap, EntityKind kind, const LevelNode& node);

    LevelMap& map;
    Game& game;
    EntityKind entity;

    /// Its home: where the node put it.
    float initX = 0;
    float initY = 0;
    /// The node's scales, before its flips.
    float originScaleX = 1;
    float originScaleY = 1;

    /// Each kind's own flag for being out of play.
    bool isDisabled = false;
    /// The update loop removes an entity that it updates at the start of the next frame.
    bool needRemove = false;
    /// A platform is updated only with this.
    bool canMove = false;

    // What a touch of it does to the hero.
    /// The health that it costs; for the hero and its blast, the hits that they deal.
    int dam = 0;
    /// Landing on it hurts.
    bool haveSpear = false;
    /// Its hit never throws the hero upward.
    bool noPlayerJump = false;
    /// It applies its harm by itself, so the hero ignores the contact.
    bool haveAttackEffect = false;
    bool isFlyPig = false;
    /// Of enemy fire.
    std::string_view fireType;

    /// Once a frame while the level runs, for the kinds that the map updates. `dt` is in seconds.
    virtual void update([[maybe_unused]] float dt, [[maybe_unused]] Millis time) {}

    /// Every entity of the level file exists now. Throw here for a name that leads nowhere, to fail the
    /// build.
    virtual void onLevelBuilt() {}

    /// The hero in a foot slam, or its blast: what defeats an enemy with a spear.
    virtual bool isSlamming() const { return false; }

    /// 1 facing right, -1 facing left.
    float facing() const { return xScale < 0 ? -1 : 1; }
    /// Turns towards the sign of the direction.
    void face(float direction) { xScale = std::copysign(xScale, direction); }

    /// A frame timer: it keeps step with the world. See `ObjectUtils::addTimer`.
    FrameTimer addTimer(Millis delay, Callback callback, int loop = 1) const;
    /// A frame timer to `co_await`.
    [[nodiscard]] FrameTimer waitInWorld(Millis delay) const { return addTimer(delay, {}); }

    /// A slight shake that warns of a move to come.
    Task tremble(int steps, Millis stepTime);

    void playSound(std::string_view soundName) const;
};

/// `None` when the other party is scenery.
EntityKind kindOfOther(const Contact& contact);

/// The hero, if the contact is one with it that has just begun; else null. Also null once an earlier contact
/// of the same step has taken the hero out of play.
Player* heroMet(const Contact& contact);

} // namespace kipzo
