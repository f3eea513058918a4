#pragma once

#include "bake/Art.hpp"

namespace kipzo::bake {

struct Stage;

struct PreviewOptions {
    /// Left out, each preview picks its own.
    std::optional<float> zoom;
    /// Only the pictures or skeletons whose names contain one of these.
    std::vector<std::string> only;
    std::string skin = "default";
    /// For each animation, from its start to its end.
    int poses = 8;
    bool showsBodies = false;
    /// The part of a stage to show.
    std::optional<std::pair<float, float>> x;
    std::optional<std::pair<float, float>> y;

    bool wants(std::string_view name) const {
        return only.empty() ||
               std::ranges::any_of(only, [&](auto& part) { return name.find(part) != name.npos; });
    }
};

/// Every picture of a drawing with its origin marked, after all of them together as they were drawn.
Bitmap previewDrawing(const Art& art, const Path& drawing, const PreviewOptions& options);
Bitmap previewAtlas(const Art& art, const std::string& atlas, const PreviewOptions& options);
/// A row of poses for each animation of a rig's skeletons; larger if there is only one.
Bitmap previewRig(const Art& art, const Path& rig, const PreviewOptions& options);
Bitmap previewStage(const Art& art, const Stage& stage, const PreviewOptions& options);

} // namespace kipzo::bake
