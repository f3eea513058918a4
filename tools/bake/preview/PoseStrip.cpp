/*
 * Paints a strip of poses for each wanted animation of the skeletons that come from one rig.
 * previewRig gathers the strips before it adds any, because a lone strip is shown as a close-up.
 * addStrip then poses the puppet at even times, finds a view that holds every pose, and derives
 * the zoom from it.
 */
#include "bake/preview/Previews.hpp"
#include "bake/preview/Puppet.hpp"
#include "engine/Error.hpp"

#include <fmt/core.h>

namespace kipzo::bake {

namespace {

/// The tallest a pose is shown, unless a zoom is asked for.
constexpr float overviewHeight = 170;
constexpr float closeUpHeight = 420;

void addStrip(Sheet& sheet, const std::string& title, const Puppet& puppet,
              const skeleton::Animation& animation, const PreviewOptions& options, bool isCloseUp) {
    std::vector<std::pair<float, Collage>> poses;
    Rect view;
    for (int i = 0; i < options.poses; ++i) {
        // Eight poses of a 1.4 second animation are 0.2 apart, from 0 to 1.4. A single pose is
        // taken at 0, where the max avoids a division by zero.
        const float time = animation.duration * i / std::max(options.poses - 1, 1);
        Collage& pose = poses.emplace_back(time, puppet.pose(animation, time, options.skin)).second;
        pose.addMark({}, markInk);
        // All cells share this view, so the origin stays at the same place in each and movement
        // can be compared.
        view = view.united(pose.bounds());
    }

    // A close-up is sized for two rows: 8 poses make 4 columns.
    const int columns = isCloseUp ? (options.poses + 1) / 2 : options.poses;
    // Eight columns leave 1790 / 8 - 10 - 1 = 212.75 pixels each; the 1 makes up for Sheet::add
    // rounding widths up. Beyond the default number of poses the cells shrink no further and wrap
    // instead.
    const float room =
        (Sheet::pageWidth - Sheet::gap) / std::min(columns, PreviewOptions().poses) - Sheet::gap - 1;
    const float zoom = options.zoom.value_or(
        std::min(room / view.width(), (isCloseUp ? closeUpHeight : overviewHeight) / view.height()));
    sheet.startRow();
    for (const auto& [time, pose] : poses)
        sheet.add(&pose == &poses.front().second ? title : fmt::format("{:.0f}", time * 1000), pose, view,
                  zoom);
}

} // namespace

Bitmap previewRig(const Art& art, const Path& rig, const PreviewOptions& options) {
    std::vector<std::tuple<std::string, Puppet, const skeleton::Animation*>> strips;
    for (const BakedSkeleton& baked : art.skeletons) {
        if (baked.rig != rig)
            continue;
        const Puppet puppet(art, baked);
        for (const skeleton::Animation& animation : puppet.data().animations) {
            const std::string title =
                animation.name == "animation" ? baked.name : baked.name + ":" + animation.name;
            // The pointer outlives the local puppet, because the copy in the tuple shares the same
            // skeleton data.
            if (options.wants(title))
                strips.emplace_back(title, puppet, &animation);
        }
    }
    if (strips.empty())
        throw Error("there are no such skeletons");

    Sheet sheet;
    for (const auto& [title, puppet, animation] : strips)
        addStrip(sheet, title, puppet, *animation, options, strips.size() == 1);
    return sheet.paint();
}

} // namespace kipzo::bake
