#pragma once

#include "engine/Geometry.hpp"
#include "engine/Time.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kipzo {

class DisplayObject;

/// Level-file units to world units.
inline constexpr float mapScale = 0.7f;

/// Named texts from a level file. Whatever is missing or malformed throws an Error that names the key, which
/// fails the build; so read level data in constructors.
class LevelData {
public:
    using Pairs = std::map<std::string, std::string, std::less<>>;

    LevelData() = default;
    explicit LevelData(Pairs pairs) : pairs_(std::move(pairs)) {}

    /// Extra data: "key,value|key,value".
    static LevelData parsePairs(std::string_view text) { return parse(text, '|', ','); }
    /// A key-value list, as some values hold: "key-value*key-value".
    static LevelData parseList(std::string_view text) { return parse(text, '*', '-'); }

    bool has(std::string_view key) const { return pairs_.contains(key); }
    /// Only the exact text "True" counts.
    bool isTrue(std::string_view key) const { return text(key) == "True"; }

    std::optional<std::string> text(std::string_view key) const;
    std::optional<float> number(std::string_view key) const;
    /// A time that the file gives in seconds.
    std::optional<Millis> seconds(std::string_view key) const;
    std::string requireText(std::string_view key) const;
    float requireNumber(std::string_view key) const;

    void set(std::string key, std::string value) { pairs_[std::move(key)] = std::move(value); }
    const Pairs& pairs() const { return pairs_; }

private:
    static LevelData parse(std::string_view text, char betweenItems, char betweenKeyAndValue);

    Pairs pairs_;
};

/// Throws unless the whole text is a number of a size that a level can use. `what` names it in the error.
float parseLevelNumber(std::string_view text, std::string_view what);

/// A physics shape of a node, in the units of the node's parent and before the node's flips.
struct PhysicsShape {
    std::string bodyType = "Static";
    /// "Polygon" or "Circle".
    std::string shape = "Polygon";
    Vec2 position;
    std::vector<Vec2> verticies;
    float radius = 0;
};

/// One node of a level. Entities that appear while a level runs are made from one too, written in place.
struct LevelNode {
    /// "Layer", "Sprite" or "Entity".
    std::string type;
    std::string name;
    /// The class of an entity.
    std::string reflection;
    /// The picture of a Sprite node.
    std::string sprite;
    float positionX = 0;
    float positionY = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool visible = true;
    LevelData extraDatas;

    std::vector<LevelNode> child;
    /// The parts of an entity.
    std::vector<LevelNode> sprites;
    std::vector<PhysicsShape> physics;

    Vec2 position() const { return {positionX, positionY}; }

    /// Gives an object this node's position, scale, rotation and flips.
    void place(DisplayObject& object) const;

    /// For error messages: its class or type, and its name.
    std::string describe() const;
};

struct LevelTree {
    std::vector<LevelNode> child;
    /// The nodes that the builder counts for its progress: all but the parts of entities.
    int numNode = 0;
};

} // namespace kipzo
