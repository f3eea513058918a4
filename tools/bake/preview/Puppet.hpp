#pragma once

#include "bake/preview/Collage.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace kipzo::bake {

/// A baked skeleton, posed by the game's own runtime.
class Puppet {
public:
    Puppet(const Art& art, const BakedSkeleton& baked);

    const skeleton::SkeletonData& data() const { return *data_; }
    /// In the drawing's units.
    Collage pose(const skeleton::Animation& animation, float time, std::string_view skin = "default") const;

private:
    const Art& art_;
    float imageScale_;
    std::shared_ptr<const skeleton::SkeletonData> data_;
};

} // namespace kipzo::bake
