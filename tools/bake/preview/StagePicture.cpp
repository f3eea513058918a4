/*
 * Paints a stage or a part of it, with a grid and, if asked, the outlines of its bodies. Sprites
 * are gathered first, since their bounds give the default range. Bodies are added after that, so
 * they lie on top and do not widen the range. The zoom follows from the range, and paintBands then
 * cuts the view into bands and stacks them on one page.
 */
#include "bake/preview/Previews.hpp"
#include "bake/preview/Puppet.hpp"
#include "bake/stage/Stage.hpp"

#include <fmt/core.h>

namespace kipzo::bake {

namespace {

constexpr Collage::Ink staticInk{1, 1, 0, 1};
constexpr Collage::Ink movingInk{1, 0.1, 0.1, 1};
constexpr float gridStep = 500;
constexpr float margin = 150;
constexpr float overviewZoom = 0.3f;

void addSprite(Collage& collage, const Art& art, const Stage::Sprite& sprite, const Stage::Node& node) {
    // The sprite is placed within its node, so the node's transform is applied last.
    const Transform place = node.placement.transform() * sprite.placement.transform();
    if (sprite.picture) {
        collage.add(*sprite.picture, place);
        return;
    }
    // Without a picture, the asset names a skeleton, shown at the start of its first animation.
    const Puppet puppet(art, *art.findSkeleton(sprite.asset));
    collage.add(puppet.pose(puppet.data().animations.front(), 0), place);
}

void addBody(Collage& collage, const Stage::Node& node) {
    constexpr int circleCorners = 24;
    Collage body;
    body.addMark({}, markInk);
    // A node without sprites is just an outline in the preview, so its name is written beside it.
    if (node.sprites.empty())
        body.addLabel(node.name, {});
    for (const Stage::Shape& shape : node.shapes) {
        std::vector<Vec2> corners = shape.corners;
        // A shape without corners is a circle, drawn as 24 corners 15 degrees apart. For other
        // shapes the loop ends at once.
        for (int i = 0; shape.corners.empty() && i < circleCorners; ++i)
            corners.push_back(
                Transform::of({}, 360.0f * i / circleCorners, 1, 1).apply(Vec2{shape.radius, 0}));
        body.addOutline(corners, node.bodyType == "Static" ? staticInk : movingInk);
    }
    collage.add(body, node.placement.transform());
}

void addGrid(Collage& collage, const Rect& view) {
    // The first multiple of gridStep at or after the edge: -620 gives ceil(-1.24) * 500 = -500.
    // Adding zero keeps the label at the origin from reading -0.
    const auto firstLine = [](float edge) { return std::ceil(edge / gridStep) * gridStep + 0.0f; };
    for (float x = firstLine(view.left); x < view.right; x += gridStep) {
        collage.addOutline(std::vector<Vec2>{{x, view.top}, {x, view.bottom}}, guideInk);
        collage.addLabel(fmt::format("{}", x), {x, view.top});
    }
    for (float y = firstLine(view.top); y < view.bottom; y += gridStep) {
        collage.addOutline(std::vector<Vec2>{{view.left, y}, {view.right, y}}, guideInk);
        collage.addLabel(fmt::format("{}", y), {view.left, y});
    }
}

/// A long stage is cut into bands, one under the other.
Bitmap paintBands(const Collage& collage, const Rect& view, float zoom) {
    // The stage units that fit across a page: 1800 / 0.3 = 6000 at the overview zoom.
    const float length = std::min(view.width(), Sheet::pageWidth / zoom);
    // Taking off 0.01 keeps a rounding error from adding an almost empty band: 2.005 gives 2,
    // while 2.5 gives 3.
    const int bands = static_cast<int>(std::ceil(view.width() / length - 0.01f));
    const int pitch = static_cast<int>(view.height() * zoom + Sheet::gap);
    Bitmap page(static_cast<int>(length * zoom), bands * pitch);
    const Pen pen = page.pen();
    for (int i = 0; i < bands; ++i) {
        const Rect part = Rect::at({view.left + i * length, view.top}, {length, view.height()});
        // Every band gets its own copy, because the grid's lines and labels start at that band's
        // edges and must not pile up in the next.
        Collage band = collage;
        addGrid(band, part);
        cairo_set_source_surface(pen.get(), band.paint(part, zoom).surface(), 0, i * pitch);
        cairo_paint(pen.get());
    }
    return page;
}

} // namespace

Bitmap previewStage(const Art& art, const Stage& stage, const PreviewOptions& options) {
    Collage collage;
    // The order of stage.layers decides what covers what; within a layer the nodes keep their own
    // order. A node whose layer is not listed adds no sprites.
    for (const std::string& layer : stage.layers)
        for (const Stage::Node& node : stage.nodes)
            if (node.layer == layer && !node.isHidden)
                for (const Stage::Sprite& sprite : node.sprites)
                    addSprite(collage, art, sprite, node);

    const Rect bounds = collage.bounds();
    // Each axis falls back by itself, so a range for x can be given without one for y.
    const auto [left, right] = options.x.value_or(std::pair{bounds.left - margin, bounds.right + margin});
    const auto [top, bottom] = options.y.value_or(std::pair{bounds.top - margin, bounds.bottom + margin});
    if (left >= right || top >= bottom)
        throw Error("the range is empty");
    // isHidden plays no part here: a hidden node with a class still gets its outline.
    for (const Stage::Node& node : stage.nodes)
        if (options.showsBodies && !node.className.empty())
            addBody(collage, node);
    // A range of 3000 gives 1800 / 3000 = 0.6. One of 12000 would give 0.15, is raised to 0.3 and
    // so takes two bands.
    const float fitting = std::clamp(Sheet::pageWidth / (right - left), overviewZoom, 1.0f);
    return paintBands(collage, {left, top, right, bottom}, options.zoom.value_or(fitting));
}

} // namespace kipzo::bake
