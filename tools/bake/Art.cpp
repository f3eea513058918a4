/*
 * Finds pictures and skeletons by name for the bake steps, giving null for an unknown name, which
 * sprite() turns into a fault of the source line.
 */
#include "bake/Art.hpp"

#include "bake/Source.hpp"

#include <fmt/core.h>

namespace kipzo::bake {

const Picture* Art::findSprite(std::string_view name) const {
    // An animation wins over an atlas frame of the same name.
    if (const auto animation = animations.find(name); animation != animations.end())
        return animation->second;
    const std::string frame = spriteName(name);
    const auto found = std::ranges::find_if(
        pictures, [&](const Picture& picture) { return picture.name == frame && !picture.atlases.empty(); });
    return found == pictures.end() ? nullptr : &*found;
}

const Picture& Art::sprite(std::string_view name, const Line& line) const {
    const Picture* picture = findSprite(name);
    // The dereference below relies on fail() not returning.
    if (!picture)
        line.fail(fmt::format("no atlas has the picture '{}'", name));
    return *picture;
}

// "hero" becomes "hero.png", unless it names an animation, which has no extension.
std::string Art::spriteName(std::string_view name) const {
    return fmt::format("{}{}", name, animations.contains(name) || name.ends_with(".png") ? "" : ".png");
}

const Picture* Art::findImage(const Path& resource) const {
    const auto found = std::ranges::find_if(pictures, [&](const Picture& picture) {
        // Without the check for a folder, a picture that is no plain image would match its bare
        // name.
        return !picture.folder.empty() && Path(picture.folder) / picture.name == resource;
    });
    return found == pictures.end() ? nullptr : &*found;
}

const BakedSkeleton* Art::findSkeleton(std::string_view name) const {
    const auto found = std::ranges::find(skeletons, name, &BakedSkeleton::name);
    return found == skeletons.end() ? nullptr : &*found;
}

} // namespace kipzo::bake
