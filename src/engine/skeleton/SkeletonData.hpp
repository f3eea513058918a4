#pragma once

#include "engine/skeleton/Timeline.hpp"

#include <string>
#include <string_view>

/// Skeletal animation without a display. Here y is up, angles are counter-clockwise degrees, times are
/// seconds.
namespace kipzo::skeleton {

/// The index of nothing.
inline constexpr int none = -1;

struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool flipX = false;
    bool flipY = false;
};

struct BoneData {
    std::string name;
    int parent = none;
    float length = 0;
    Pose setup;
};

/// Turns a bone to point at the target, or a bone and its child to reach it with the child's tip.
struct IkConstraint {
    int bone = none;
    int child = none;
    int target = none;
    bool bendPositive = true;
    float mix = 1;
};

struct SlotData {
    std::string name;
    int bone = none;
    /// What it holds in the setup pose, as an index into a skin.
    int attachmentKey = none;
    Color color;
    bool isAdditive = false;
};

struct Attachment {
    enum class Type { Region, BoundingBox };

    Type type = Type::Region;
    /// Of a region, its picture without ".png".
    std::string name;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    std::vector<Vec2> vertices;
};

struct Skin {
    std::string name;
    /// By attachment key, an index into the skeleton's attachments or `none`. Those of "default" are filled
    /// in.
    std::vector<int> attachments;
};

struct Event {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<int>> attachmentKeys;
    /// At most one. Its values list every slot, back first.
    std::vector<Timeline<std::vector<int>>> drawOrders;
    std::vector<Key<Event>> events;
};

/// The item of that name, or null.
template <class Named>
const Named* findNamed(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? nullptr : &*found;
}

/// What a skeleton file says. It never changes, so any number of skeletons share one.
struct SkeletonData {
    std::string file;
    /// Parents come before their children.
    std::vector<BoneData> bones;
    std::vector<IkConstraint> constraints;
    std::vector<SlotData> slots;
    std::vector<Attachment> attachments;
    /// The first is "default".
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    const Skin* findSkin(std::string_view name) const { return findNamed(skins, name); }
    const Animation* findAnimation(std::string_view name) const { return findNamed(animations, name); }
};

} // namespace kipzo::skeleton
