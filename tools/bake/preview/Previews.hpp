#pragma once

#include "bake/Art.hpp"

namespace kipzo::bake {

struct PreviewOptions {
    /// Left out, each preview picks its own.
    std::optional<float> zoom;
    /// Only the pictures or skeletons whose names contain one of these.
    std::vector<std::string> only;

    bool wants(std::string_view name) const {
        return only.empty() ||
               std::ranges::any_of(only, [&](auto& part) { return name.find(part) != name.npos; });
    }
};

/// Every picture of a drawing with its origin marked, after all of them together as they were drawn.
Bitmap previewDrawing(const Art& art, const Path& drawing, const PreviewOptions& options);
Bitmap previewAtlas(const Art& art, const std::string& atlas, const PreviewOptions& options);

} // namespace kipzo::bake
