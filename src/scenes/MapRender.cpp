#include "scenes/MapRender.hpp"

#include "entities/EntityTable.hpp"
#include "level/LevelPictures.hpp"
#include "level/LoadingBar.hpp"
#include "popups/AreaAtlases.hpp"
#include "popups/WorldPreview.hpp"

namespace kipzo {

namespace {

/// Makes the objects of a tree one node at a time, depth first.
class NodeRenderer {
public:
    NodeRenderer(LevelMap& map, const LevelTree& tree) : map_(map) { expect(tree.child, map); }

    bool isDone() const { return pending_.empty(); }

    void renderNext() {
        const auto [node, parent] = pending_.back();
        pending_.pop_back();
        try {
            DisplayObject& object =
                node->type == "Entity" ? addEntity(*node, *parent) : addScenery(*node, *parent);
            if (auto* group = dynamic_cast<Group*>(&object))
                expect(node->child, *group);
            else if (!node->child.empty())
                throw Error("A picture cannot hold other nodes");
        } catch (const Error& error) {
            throw Error(node->describe() + ": " + error.what());
        }
    }

private:
    void expect(const std::vector<LevelNode>& nodes, Group& parent) {
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            pending_.emplace_back(&*node, parent);
    }

    DisplayObject& addEntity(const LevelNode& node, Group& parent) {
        Entity& entity = parent.insert(createEntityNode(map_, node));
        map_.addEntityNode(entity, &node);
        return entity;
    }

    DisplayObject& addScenery(const LevelNode& node, Group& parent) {
        const bool isLayer = node.type == "Layer";
        if (!isLayer && node.type != "Sprite")
            throw Error("Error render node: " + node.type);
        DisplayObject& object =
            isLayer ? parent.add<Group>() : parent.insert(makeLevelSprite(map_, node.sprite));
        node.place(object);
        object.isVisible = node.visible;
        if (!isLayer)
            object.scale(1 / mapScale);
        else if (node.name == "Particle")
            map_.layerParticle = static_cast<Group&>(object);
        if (!node.physics.empty()) {
            BodyParams body = bodyOf(node, {});
            body.isSensor = false;
            object.addBody(body);
        }
        return object;
    }

    LevelMap& map_;
    std::vector<std::pair<const LevelNode*, Ref<Group>>> pending_;
};

/// Keeps parsed skeletons for as long as a build lasts.
class SkeletonCache {
public:
    explicit SkeletonCache(SpineObjectComponent& spines) : spines_(spines) { spines.startCacheJson(); }
    SkeletonCache(const SkeletonCache&) = delete;
    ~SkeletonCache() { spines_.stopAndClearCacheJson(); }

private:
    SpineObjectComponent& spines_;
};

WorldPreview& showWorldMap(LevelMap& map) {
    Game& game = map.game;
    auto& world = map.addOverlay(std::make_unique<WorldPreview>(game));
    world.transCloud(true);
    world.createPath(game.userData.getData().preMap, game.userData.getData().currentMap);
    return world;
}

} // namespace

Task renderMapFromData(LevelMap& map, std::string mapKey, LevelTree tree, Callback onBuilt,
                       std::function<void(const std::string&)> onFailed) {
    Game& game = map.game;
    map.isVisible = false;
    game.engine.reseedFromClock();
    try {
        // The world map's atlases and an area's are the largest pictures of all, so they are never held
        // together: the last area's go before the travel, and the stage's come once the world map has gone.
        unloadAreaAtlases(game.textures);
        WorldPreview& world = showWorldMap(map);
        auto& loading = map.addOverlay(std::make_unique<LoadingGroup>(game));
        loading.setPosition(game.screen.center());
        loading.isVisible = false;
        map.loadingScreen = loading;

        co_await game.iris.reopen();
        co_await world.initMark();
        Effect::fade(world, 0, 500ms, easing::inQuad).then([&world] { world.remove(); });
        loading.isVisible = true;
        co_await loading.transitionFrom(
            {.scale = 0.01f, .time = 350ms, .delay = 200ms, .easing = easing::outQuad});
        // The goblin's quests name their maps by file, without a stage number.
        loadAreaAtlases(game.textures, std::string_view(mapKey).substr(0, mapKey.rfind(' ')));

        {
            const SkeletonCache cache(game.effects.spines);
            const int yieldStep = tree.numNode / 10;
            NodeRenderer renderer(map, tree);
            for (int done = 1; !renderer.isDone(); ++done) {
                renderer.renderNext();
                if (renderer.isDone() || (yieldStep > 0 && done % yieldStep == 0))
                    co_await loading.setProgress(static_cast<float>(done) / static_cast<float>(tree.numNode));
            }
            // Meanwhile what the build loaded has been decoded side by side, to be shown all at once: a
            // damaged picture fails the build here.
            game.engine.graphics.finishLoading();
            map.finishBuild();
        }
        map.isVisible = true;
        onBuilt();
    } catch (const Error& error) {
        onFailed(error.what());
    }
}

} // namespace kipzo
