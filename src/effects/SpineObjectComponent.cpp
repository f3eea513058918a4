/*
 * Builds skeletal objects from JSON files, with two levels of reuse. File texts are kept in
 * `texts_`, while parsed data is shared only as long as `cache_` is switched on.
 */
#include "effects/SpineObjectComponent.hpp"

#include "engine/Engine.hpp"
#include "engine/skeleton/SkeletonReader.hpp"

namespace kipzo {

std::unique_ptr<SpineObject> SpineObjectComponent::createSpineObject(const std::string& name, float scale,
                                                                     bool dontScaleWithDefaultValue) {
    // `scale` is fixed now, but `defaultScale_` is read through `this` whenever a picture is made:
    // 2 with a default of 1.5 gives 3.
    const auto createImage = [this, scale,
                              dontScaleWithDefaultValue](const skeleton::Attachment& attachment) {
        return SpineBinding::Picture{frames_(attachment.name + ".png"),
                                     scale * (dontScaleWithDefaultValue ? 1 : defaultScale_)};
    };
    return std::make_unique<SpineObject>(engine_, dataOf(name), createImage);
}

// With the cache off, each call parses anew, though from the kept text.
SpineObjectComponent::Data SpineObjectComponent::dataOf(const std::string& name) {
    if (cache_ && cache_->contains(name))
        return cache_->at(name);
    const std::string path = "Spine/spine_data/" + name + ".json";
    Data data = skeleton::readSkeleton(readFile(path), path);
    if (cache_)
        cache_->emplace(name, data);
    return data;
}

const std::string& SpineObjectComponent::readFile(const std::string& path) {
    if (const auto kept = texts_.find(path); kept != texts_.end())
        return kept->second;
    auto text = engine_.files.read(path);
    if (!text)
        throw Error("Cannot open the skeleton " + path);
    // The reference stays valid because a map does not move its entries when others are added. A
    // failed read has stored nothing, so a later call tries again.
    return texts_[path] = std::move(*text);
}

} // namespace kipzo
