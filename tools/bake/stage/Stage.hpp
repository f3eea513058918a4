#pragma once

#include "bake/Art.hpp"
#include "bake/Placement.hpp"
#include "bake/Source.hpp"

namespace kipzo::bake {

/// A stage with its prefabs spelt out, in world units with y down.
struct Stage {
    using ExtraData = std::map<std::string, std::string>;

    /// Something to see: a part of an entity, or scenery.
    struct Sprite {
        std::string name;
        /// What it shows at first: a frame, a frame animation or a skeleton.
        std::string asset;
        /// Null for a skeleton.
        const Picture* picture = nullptr;
        /// Of its drawing's origin.
        Placement placement;
        ExtraData data;
    };

    /// A polygon, or without corners a circle around the entity's origin.
    struct Shape {
        std::vector<Vec2> corners;
        float radius = 0;
    };

    /// One parallax layer.
    struct Backdrop {
        std::string name;
        std::vector<const Picture*> images;
        Vec2 ratio;
        float scale = 1;
        /// Left out, the images are repeated to the end of the stage.
        std::optional<int> loop;
    };

    /// An entity or, without a class, one sprite of scenery.
    struct Node {
        std::string className;
        std::string name;
        std::string layer;
        Placement placement;
        bool isHidden = false;
        ExtraData data;
        std::vector<Sprite> sprites;
        std::string bodyType = "Static";
        std::vector<Shape> shapes;
        std::vector<Backdrop> backdrops;
        /// The point of the prefab that is the entity's position in the game.
        Vec2 middle;
    };

    /// Back to front, as are the nodes within each.
    std::vector<std::string> layers{"back", "main", "Particle", "front"};
    std::vector<Node> nodes;
    std::string hints;
};

/// The "entity" and "group" blocks, by name.
class Prefabs {
public:
    /// False, with no change, for a block that is no prefab.
    bool add(const Block& block);
    void addFile(const Path& file);
    const Block* find(const std::string& name) const;
    const std::map<std::string, Block>& all() const { return blocks_; }

private:
    std::map<std::string, Block> blocks_;
};

Stage readStage(const Path& file, Prefabs prefabs, const Art& art);

/// Throws what placing the prefab would.
void checkPrefab(const Block& prefab, const Prefabs& prefabs, const Art& art);

/// The text of the level file that the game reads.
std::string writeLevel(const Stage& stage);

} // namespace kipzo::bake
