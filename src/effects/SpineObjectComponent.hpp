#pragma once

#include "effects/FrameSource.hpp"
#include "effects/SpineObject.hpp"

#include <map>

namespace kipzo {

/// Makes skeletal objects from "Spine/spine_data/<name>.json" and the loaded atlases. It must outlive their
/// steps.
class SpineObjectComponent {
public:
    SpineObjectComponent(Engine& engine, FrameSource frames) : engine_(engine), frames_(std::move(frames)) {}

    /// The pictures, but not the bones, are enlarged by `scale` and by the default scale, which objects
    /// outside a level opt out of. Throws for a missing or broken file.
    std::unique_ptr<SpineObject> createSpineObject(const std::string& name, float scale = 1,
                                                   bool dontScaleWithDefaultValue = false);

    /// Between these two, objects of one name share one parse.
    void startCacheJson() { cache_.emplace(); }
    void stopAndClearCacheJson() { cache_.reset(); }

    /// For pictures that are first shown from now on.
    void setDefaultScale(float scale) { defaultScale_ = scale; }

private:
    using Data = std::shared_ptr<const skeleton::SkeletonData>;

    Data dataOf(const std::string& name);
    const std::string& readFile(const std::string& path);

    Engine& engine_;
    FrameSource frames_;
    float defaultScale_ = 1;
    std::optional<std::map<std::string, Data>> cache_;
    /// Kept for the whole run, so that an object made in mid-level never waits for storage twice.
    std::map<std::string, std::string> texts_;
};

} // namespace kipzo
