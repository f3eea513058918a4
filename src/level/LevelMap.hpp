#pragma once

#include "effects/SpineObject.hpp"
#include "level/Entity.hpp"
#include "level/LevelHost.hpp"
#include "popups/Game.hpp"

namespace kipzo {

class BgImage;
class BkgPoint;
class LifeBar;
class QuestSlot;

/// One running level: the group that holds it, and the registries through which its entities find each other.
/// It lies in the world layer, which is its camera. Steps that must outlive an entity belong to the map.
class LevelMap : public Group {
public:
    template <class T>
    using Registry = std::map<std::string, Ref<T>, std::less<>>;

    struct SpawnPlace {
        Vec2 position;
        Ref<Group> parent;
    };

    LevelMap(Game& theGame, LevelHost& levelHost);

    Game& game;
    LevelHost& host;
    ObjectUtils loop;
    Group& bgGroup;

    /// Empty from the hero's death until its next spawn.
    Ref<Player> player;
    Ref<LifeBar> lifeBar;
    /// In screen coordinates; holds the life bar and the guide arrows.
    Ref<Group> groupHud;
    Ref<BkgPoint> bkgPoint;
    /// Checkpoints and mini portals move it.
    SpawnPlace spawnPoint;
    Ref<Entity> portal;
    Ref<Group> layerParticle;

    /// Of two entities with one name, the later counts.
    Registry<Entity> tableObjects;
    Registry<Entity> tablePlatform;
    Registry<Entity> tableMiniSpawnPoints;
    Registry<Entity> tableMiniPortals;
    Registry<QuestSlot> tableQuestItem;
    std::vector<Ref<Entity>> tableNPC;
    std::vector<Ref<Entity>> tableItems;

    /// The hero has died with no life left. The map stays paused.
    Signal<> gameOver;

    /// The record's current map.
    std::string mapKey() const { return game.userData.getCurrentMap(); }
    Group& camera() const { return game.getLayer(1); }

    /// Registers an entity by its name and kind. A quest item needs its node.
    void addEntityNode(Entity& entity, const LevelNode* node = nullptr);
    /// Every registered entity; entries may be empty.
    const std::vector<Ref<Entity>>& entities() const { return entities_; }

    /// Makes an entity in front of everything in the map, and registers it: `map.spawn<Bubble>(position)`
    /// calls `Bubble(map, position)`.
    template <class T, class... Args>
    T& spawn(Args&&... args) {
        T& made = insert(std::make_unique<T>(*this, std::forward<Args>(args)...));
        addEntityNode(made);
        return made;
    }

    /// Null when the registry has nothing of that name and class.
    template <class T = Entity>
    static T* findIn(const Registry<Entity>& registry, std::string_view entityName) {
        const auto found = registry.find(entityName);
        return found == registry.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    /// One of `tableObjects` that the level must have.
    template <class T = Entity>
    T& require(std::string_view entityName) const {
        if (T* found = findIn<T>(tableObjects, entityName))
            return *found;
        throw Error(fmt::format("There is no fitting object named \"{}\"", entityName));
    }

    /// A skeleton at the level's scale, which the update loop steps. It is not playing yet.
    std::unique_ptr<SpineObject> makeSpine(std::string_view skeletonName, Culling culling = Culling::On);

    /// Puts an object on the stage, over the scene and in screen coordinates, until the map goes: a popup, a
    /// dialog.
    template <class T>
    T& addOverlay(std::unique_ptr<T> object) {
        T& added = engine().stage.insert(std::move(object));
        std::erase(overlays_, nullptr);
        overlays_.emplace_back(added);
        return added;
    }

    /// The builder's last step. Throws when the level lacks something that it needs.
    virtual void finishBuild();

    /// Wakes the first quest giver other than this one.
    void activeOtherNpc(const Entity& npc);
    /// Flies the item into its slot, and says whether every slot is complete.
    bool onGetQuestItem(Entity& item);
    bool isQuestComplete() const;
    void activeSnow(bool on);

    /// The HUD, for the scene to put into its view. Without lives it starts with a fresh set.
    std::unique_ptr<Group> createHud(std::optional<int> numLife, int numCoin);

    /// Makes the hero at the spawn point and starts the level. A respawn takes a life first, or ends the
    /// game.
    void spawnPlayer(bool isRespawn = false, bool refreshSkills = false);
    /// Fades away at the first spawn.
    Ref<DisplayObject> loadingScreen;
    /// Held from when the iris starts to close on a way to the level select, so that its pictures are decoded
    /// meanwhile.
    std::shared_ptr<const void> worldAtlases;

    /// Stops and restarts the update loop, the particles, and every transition and tracked timer that exists
    /// now.
    void pauseGame() { setRunning(false, isHeld_); }
    void resumeGame() { setRunning(true, isHeld_); }
    /// The player's own pause. It outlasts a `resumeGame`, and its end does not undo a `pauseGame`.
    void setHeld(bool isHeld) { setRunning(wantsToRun_, isHeld); }
    bool isHeld() const { return isHeld_; }
    bool isRunning() const { return wantsToRun_ && !isHeld_; }

    void removeMap() { remove(); }

    /// Puts the background where the camera's position wants it, or glides it along with a move of the
    /// camera.
    virtual void checkBkgPos();
    void moveBkgPos(Vec2 offset, Millis time);
    void centerCameraOn(const DisplayObject& object);

protected:
    /// What differs in a boss arena.
    virtual void registerByKind(Entity& entity, const LevelNode* node);
    virtual void placeHero();
    virtual void onHeroAppeared() {}

    Player& makeHero(bool isBossFight);
    void addQuestItem(Entity& item, const LevelNode& node, bool isBossReward);
    void onRemove() override;

private:
    void setRunning(bool wantsToRun, bool isHeld);
    void endGame();
    Task showHero();
    void fakeAccelerometer(const KeyEvent& key);

    std::vector<Ref<Entity>> entities_;
    std::vector<Ref<BgImage>> tableBg_;
    std::vector<Ref<DisplayObject>> overlays_;
    Ref<Group> particleGroup_;
    Ref<Group> emitterGroup_;
    bool wantsToRun_ = false;
    bool isHeld_ = false;
    bool isShowSnow_ = false;
    /// The keyboard's tilt: -1, 0 or 1.
    float accelerometor_ = 0;
};

} // namespace kipzo
