/*
 * Turns frames, polygons, lines and masks into one vertex array and a list of commands to be
 * played in order. The add methods work in pixels, drop what lies outside the innermost clip and
 * ask `batchFor` for a batch, which joins an earlier one, moves one to the end or appends a new
 * one. Indices are kept per batch in `contents_`, so a batch can grow or move while its vertices
 * stay where they are. `reset` starts a frame, and each `beginMask` that returns true needs one
 * `endMask`.
 */
#include "engine/DrawList.hpp"

namespace kipzo {

namespace {

// Added light keeps its colour but stores alpha 0, so a premultiplied blend does not dim what lies
// behind it. Red 1 at alpha 0.5 becomes 128, 0, 0, 128 normally and 128, 0, 0, 0 for Add.
std::array<std::uint8_t, 4> premultiplied(const DrawState& state) {
    const float alpha = std::clamp(state.color.a, 0.f, 1.f);
    const auto byte = [alpha](float level) {
        return static_cast<std::uint8_t>(std::clamp(level, 0.f, 1.f) * alpha * 255 + 0.5f);
    };
    return {byte(state.color.r), byte(state.color.g), byte(state.color.b),
            byte(state.blendMode == BlendMode::Add ? 0 : 1)};
}

std::array<Vec2, 4> cornersOf(const Rect& box, const Transform& transform) {
    return {transform.apply(Vec2{box.left, box.top}), transform.apply(Vec2{box.right, box.top}),
            transform.apply(Vec2{box.right, box.bottom}), transform.apply(Vec2{box.left, box.bottom})};
}

// An edge running right, (1, 0), gives (0, -1), which is up on the screen. The normals of a
// polygon wound clockwise there point outward.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).normalized();
    return {along.y, -along.x};
}

/// The way from a corner to where its two edges meet when both are moved out by 1.
Vec2 miterAt(std::span<const Vec2> points, std::size_t corner) {
    const std::size_t count = points.size();
    const Vec2 before = normalOf(points[(corner + count - 1) % count], points[corner]);
    const Vec2 after = normalOf(points[corner], points[(corner + 1) % count]);
    // At a right angle the normals (0, -1) and (1, 0) have a dot product of 0 and give (1, -1),
    // 1.41 long. The floor of 0.25 keeps sharp corners from shooting far out, and a line that
    // doubles back from dividing by zero.
    return (before + after) * (1 / std::max(1 + before.x * after.x + before.y * after.y, 0.25f));
}

/// Where an edge lies on whole pixels, every pixel is either inside or outside.
bool isOnWholePixels(Vec2 point) {
    constexpr float tolerance = 0.01f;
    return std::abs(point.x - std::round(point.x)) < tolerance &&
           std::abs(point.y - std::round(point.y)) < tolerance;
}

/// What a mask can change on the screen, with the pixels that its clip's edges round to.
Rect maskedArea(const DrawList::BeginMask& mask) {
    return mask.clip.grown(1);
}

bool isUprightRectangle(std::span<const Vec2> p) {
    return p.size() == 4 && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
}

} // namespace

Frame Frame::whole(TexturePtr texture) {
    const Rect region = Rect::at({}, texture->size());
    return untrimmed(std::move(texture), region);
}

Frame Frame::untrimmed(TexturePtr texture, Rect region) {
    return trimmed(std::move(texture), region, {}, region.size());
}

Frame Frame::trimmed(TexturePtr texture, Rect region, Vec2 offset, Size fullSize) {
    return {std::move(texture), region, Rect::at(offset, region.size()), fullSize};
}

Mask Mask::image(TexturePtr texture) {
    const Size size = texture->size();
    return {.texture = std::move(texture), .size = size};
}

Mask Mask::rectangle(Rect area) {
    return {.size = area.size(), .x = area.center().x, .y = area.center().y};
}

void DrawList::reset(Size pixels) {
    commands_.clear();
    vertices_.clear();
    batchCount_ = 0;
    clips_.assign(1, Rect::at({}, pixels));
}

void DrawList::addFrame(const Frame& frame, const DrawState& state) {
    // Places the ink relative to the middle of the untrimmed picture, so trimming does not shift
    // it: with a size of 100 x 80 and ink at (10, 20), the corner is (-40, -20).
    const Vec2 corner{frame.ink.left - frame.size.width / 2, frame.ink.top - frame.size.height / 2};
    addQuad(*frame.texture, frame.region, Rect::at(corner, frame.ink.size()), state);
}

void DrawList::addQuad(const Texture& texture, const Rect& region, const Rect& box, const DrawState& state) {
    const Rect pixels = state.transform.apply(box);
    if (!isVisible(pixels))
        return;
    const Size size = texture.size();
    // A renderer may refuse a whole frame's vertices over one that lies outside its texture.
    const auto share = [](float along, float length) { return std::clamp(along / length, 0.f, 1.f); };
    const auto uvs = cornersOf({share(region.left, size.width), share(region.top, size.height),
                                share(region.right, size.width), share(region.bottom, size.height)},
                               {});
    const auto corners = cornersOf(box, state.transform);
    const auto color = premultiplied(state);
    addCorners(batchFor(&texture, state, pixels), {{{corners[0], color, uvs[0]},
                                                    {corners[1], color, uvs[1]},
                                                    {corners[2], color, uvs[2]},
                                                    {corners[3], color, uvs[3]}}});
}

void DrawList::addPolygon(std::span<const Vec2> points, const DrawState& state) {
    scratch_.clear();
    for (const Vec2 point : points)
        scratch_.push_back(state.transform.apply(point));
    addPixelPolygon(scratch_, state);
}

void DrawList::addLine(std::span<const Vec2> points, float width, bool isClosed, const DrawState& state) {
    const std::size_t count = points.size();
    const Transform& toPixels = state.transform;
    // The root of the determinant is the mean scale: scaled by 2 across and 8 down, a width of 3
    // counts as 3 x 4 = 12 pixels.
    const float pixelWidth = width * std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    if (count < 2 || !(pixelWidth > 0) || state.color.a <= 0)
        return;
    // A line thinner than a pixel is drawn a pixel wide and as much fainter, which covers as much.
    DrawState faded = state;
    if (pixelWidth < 1) {
        faded.color.a *= pixelWidth;
        width /= pixelWidth;
    }

    // The way across the line at a point, as long as half its width; or the way along it at an end.
    const auto isEnd = [&](std::size_t i) { return !isClosed && (i == 0 || i + 1 == count); };
    const auto endSegment = [&](std::span<const Vec2> line, std::size_t i) {
        return i == 0 ? std::pair{line[0], line[1]} : std::pair{line[i - 1], line[i]};
    };
    const auto across = [&](std::span<const Vec2> line, std::size_t i) {
        if (!isEnd(i))
            return miterAt(line, i);
        const auto [from, to] = endSegment(line, i);
        return normalOf(from, to);
    };

    // Both sides, in pixels.
    scratch_.resize(2 * count);
    // Both spans point into `scratch_`, so nothing may resize it until the vertices are written.
    const std::array sides{std::span(scratch_).first(count), std::span(scratch_).last(count)};
    Rect box = Rect::at(toPixels.apply(points[0]), {});
    for (std::size_t i = 0; i < count; ++i) {
        // The offset is made in the object's own coordinates and transformed afterwards, so an
        // uneven scale stretches the line's thickness as well.
        const Vec2 half = across(points, i) * (width / 2);
        sides[0][i] = toPixels.apply(points[i] + half);
        sides[1][i] = toPixels.apply(points[i] - half);
        box = box.united(Rect::at(sides[0][i], {})).united(Rect::at(sides[1][i], {}));
    }
    if (!isVisible(box))
        return;

    // One strip for the whole line, so that its pieces do not overlap where they meet. Each side becomes an
    // inner vertex and a transparent outer one, a pixel apart, as the edge of a polygon does; so does an open
    // end.
    Batch& batch = batchFor(nullptr, faded, box.grown(1));
    // The outer vertices are transparent, so the batch needs blending even for an opaque colour.
    batch.isSolid = false;
    const auto color = premultiplied(faded);
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::array<Vec2, 2> edge;
        for (int side = 0; side < 2; ++side) {
            // The normals of both sides point the same way across the line, and a mirroring
            // transform turns them round, so the direction away from the opposite side decides
            // which way is outward.
            const Vec2 away = sides[side][i] - sides[1 - side][i];
            edge[side] = across(sides[side], i) * 0.5f;
            if (edge[side].x * away.x + edge[side].y * away.y < 0)
                edge[side] = -edge[side];
        }
        Vec2 end{};
        if (isEnd(i)) {
            const auto [from, to] = endSegment(points, i);
            const Vec2 outward = toPixels.apply(i == 0 ? from : to) - toPixels.apply(i == 0 ? to : from);
            end = outward.normalized() * 0.5f;
        }
        // Four vertices for each point, in order across the line: clear, coloured, coloured,
        // clear. The index sums below rely on this.
        vertices_.push_back({sides[0][i] + edge[0] + end, {}});
        vertices_.push_back({sides[0][i] - edge[0] - end, color});
        vertices_.push_back({sides[1][i] - edge[1] - end, color});
        vertices_.push_back({sides[1][i] + edge[1] + end, {}});
    }

    std::vector<int>& indices = contents_[batch.content].indices;
    for (std::size_t i = 0; i + (isClosed ? 0 : 1) < count; ++i) {
        const int from = first + 4 * static_cast<int>(i);
        const int to = first + 4 * static_cast<int>((i + 1) % count);
        for (int band = 0; band < 3; ++band)
            indices.insert(indices.end(), {from + band, to + band, to + band + 1, from + band, to + band + 1,
                                           from + band + 1});
    }
    // Joins the coloured pair to the clear pair at each open end, which no segment does.
    if (!isClosed)
        for (const int end : {first, first + 4 * static_cast<int>(count - 1)})
            indices.insert(indices.end(), {end + 1, end + 2, end + 3, end + 1, end + 3, end});
}

// `points` views `scratch_` when `addPolygon` calls, so that buffer must not change here. The
// inside is a fan of triangles from the first corner, which is why the polygon has to be convex.
void DrawList::addPixelPolygon(std::span<const Vec2> points, const DrawState& state) {
    if (points.size() < 3 || state.color.a <= 0)
        return;
    Rect box = Rect::at(points[0], {});
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 next = points[(i + 1) % points.size()];
        box = box.united(Rect::at(next, {}));
        // Sums to twice the signed area: (0, 0), (1, 0), (1, 1), (0, 1) gives 2, and the reverse
        // order -2. The sign later tells which way is outward.
        area += points[i].x * next.y - next.x * points[i].y;
    }
    if (!isVisible(box))
        return;

    Batch& batch = batchFor(nullptr, state, box.grown(1));
    const auto color = premultiplied(state);
    // Edges on whole pixels need no soft band, so four plain vertices do and the batch can stay
    // solid.
    if (isUprightRectangle(points) && std::ranges::all_of(points, isOnWholePixels)) {
        addCorners(batch, {{{points[0], color}, {points[1], color}, {points[2], color}, {points[3], color}}});
        return;
    }

    // Each corner becomes an inner vertex and a transparent outer one, a pixel apart: the band between is the
    // edge.
    const int first = static_cast<int>(vertices_.size());
    const int count = static_cast<int>(points.size());
    std::vector<int>& indices = contents_[batch.content].indices;
    for (int i = 0; i < count; ++i) {
        const Vec2 outward = miterAt(points, i) * (area > 0 ? 0.5f : -0.5f);
        vertices_.push_back({points[i] - outward, color});
        vertices_.push_back({points[i] + outward, {}});
        const int inner = first + 2 * i;
        const int nextInner = first + 2 * ((i + 1) % count);
        indices.insert(indices.end(), {inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
        if (i > 0 && i + 1 < count)
            indices.insert(indices.end(), {first, inner, nextInner});
    }
    batch.isSolid = false;
}

bool DrawList::beginMask(const Mask& mask, const Transform& toPixels) {
    const Transform transform = toPixels * mask.transform();
    const Rect box = transform.apply(mask.box());
    const Rect outer = clips_.back();
    // Cut to the enclosing clip, so a nested mask can only narrow what shows.
    const Rect clip{std::max(box.left, outer.left), std::max(box.top, outer.top),
                    std::min(box.right, outer.right), std::min(box.bottom, outer.bottom)};
    if (!(clip.width() > 0 && clip.height() > 0))
        return false;
    const auto corners = cornersOf(mask.box(), transform);
    commands_.emplace_back(
        BeginMask{mask.texture.get(), corners, clip, !mask.texture && isUprightRectangle(corners)});
    clips_.push_back(clip);
    return true;
}

// Pops the clip of the matching `beginMask`; one call too many would drop the whole-screen clip
// that `isVisible` reads.
void DrawList::endMask() {
    commands_.emplace_back(EndMask{});
    clips_.pop_back();
}

// Add is filed under Normal, as its zero alpha already makes the light add up, while the footprint
// still remembers it for ordering. The returned reference lasts only until `commands_` next
// changes.
DrawList::Batch& DrawList::batchFor(const Texture* texture, const DrawState& state, const Rect& box) {
    const BlendMode blendMode = state.blendMode == BlendMode::Add ? BlendMode::Normal : state.blendMode;
    const Footprint shape{box, state.blendMode == BlendMode::Add};
    Batch* batch = batchToJoin(texture, blendMode, shape);
    if (!batch)
        batch = batchToMove(texture, blendMode);
    if (!batch) {
        contents_.resize(std::max(contents_.size(), batchCount_ + 1));
        contents_[batchCount_].indices.clear();
        contents_[batchCount_].shapes.clear();
        batch = &std::get<Batch>(commands_.emplace_back(Batch{texture, blendMode, true, batchCount_++}));
    }
    // One translucent or added shape makes the whole batch unsolid, and later opaque ones do not
    // undo that.
    batch->isSolid &= state.color.a >= 1 && state.blendMode == BlendMode::Normal;
    contents_[batch->content].shapes.push_back(shape);
    return *batch;
}

// Walks back from the newest command until it meets something the shape must stay above. A
// matching batch is noted before its own shapes are checked, since a shape that joins is drawn
// after everything already in that batch.
DrawList::Batch* DrawList::batchToJoin(const Texture* texture, BlendMode blendMode, const Footprint& shape) {
    // Looking past more shapes than this would cost more than the draw call that it might save.
    std::ptrdiff_t patience = 200;
    // The earliest that the shape can reach, rather than the nearest: a later shape that has to go between
    // the two can then still join the batch after it, as the flames of a row of fires each join the fires'
    // batches of their kind.
    Batch* earliest = nullptr;
    for (std::size_t i = commands_.size(); i-- > 0 && patience >= 0;) {
        if (std::holds_alternative<BeginMask>(commands_[i]))
            break;
        if (std::holds_alternative<EndMask>(commands_[i])) {
            i = beginOf(i);
            --patience;
            // The masked group is stepped over whole and weighed as one normal shape of its clip's
            // size, so batches inside it are not joined.
            if (shape.mustFollow({maskedArea(std::get<BeginMask>(commands_[i])), false}))
                break;
            continue;
        }
        auto& batch = std::get<Batch>(commands_[i]);
        if (batch.texture == texture && batch.blendMode == blendMode)
            earliest = &batch;
        const std::vector<Footprint>& shapes = contents_[batch.content].shapes;
        patience -= std::ssize(shapes);
        if (std::ranges::any_of(shapes, [&](const Footprint& other) { return shape.mustFollow(other); }))
            break;
    }
    return earliest;
}

// Tries only the newest batch of the kind outside closed masks, and gives up if that one cannot
// pass everything drawn after it. Once moved, it is the last command, so the new shape lands on
// top.
DrawList::Batch* DrawList::batchToMove(const Texture* texture, BlendMode blendMode) {
    // Comparisons of one shape with another, each far cheaper than a draw call.
    std::ptrdiff_t patience = 2000;
    for (std::size_t i = commands_.size(); i-- > 0;) {
        if (std::holds_alternative<BeginMask>(commands_[i]))
            return nullptr;
        if (std::holds_alternative<EndMask>(commands_[i])) {
            i = beginOf(i);
            continue;
        }
        const auto& batch = std::get<Batch>(commands_[i]);
        if (batch.texture != texture || batch.blendMode != blendMode)
            continue;
        if (!canPass(contents_[batch.content].shapes, i + 1, patience))
            return nullptr;
        // Copied first, because `batch` refers to an element that the erase overwrites. `content`
        // still leads to the same indices after the move.
        const Batch moved = batch;
        commands_.erase(commands_.begin() + static_cast<std::ptrdiff_t>(i));
        return &std::get<Batch>(commands_.emplace_back(moved));
    }
    return nullptr;
}

bool DrawList::canPass(std::span<const Footprint> shapes, std::size_t first, std::ptrdiff_t& patience) const {
    const auto isPassed = [&](const Footprint& later) {
        // Each later shape costs one comparison for each shape to be moved: 50 shapes pass 40
        // later ones on exactly 2000, and a 41st is refused.
        patience -= std::ssize(shapes);
        return patience >= 0 &&
               std::ranges::none_of(shapes, [&](const Footprint& shape) { return later.mustFollow(shape); });
    };
    for (std::size_t i = first; i < commands_.size(); ++i) {
        if (const auto* mask = std::get_if<BeginMask>(&commands_[i])) {
            if (!isPassed({maskedArea(*mask), false}))
                return false;
            // Jumps to the matching EndMask, past nested pairs, as the area just tested stands for
            // everything within. Each mask met here has its end, because `batchToMove` stops at an
            // open one.
            for (int depth = 1; depth > 0;)
                depth += std::holds_alternative<BeginMask>(commands_[++i]) ? 1
                         : std::holds_alternative<EndMask>(commands_[i])   ? -1
                                                                           : 0;
        } else if (const auto* batch = std::get_if<Batch>(&commands_[i])) {
            if (!std::ranges::all_of(contents_[batch->content].shapes, isPassed))
                return false;
        }
    }
    return true;
}

// Counts depth to step over nested pairs: from the last of begin, begin, end, end it goes 2, 1, 0
// and returns the first begin. `end` must be the index of an EndMask.
std::size_t DrawList::beginOf(std::size_t end) const {
    for (int depth = 1; depth > 0;)
        depth += std::holds_alternative<EndMask>(commands_[--end])   ? 1
                 : std::holds_alternative<BeginMask>(commands_[end]) ? -1
                                                                     : 0;
    return end;
}

// The corners must run round the quad in order, as the two triangles share the diagonal from the
// first to the third.
void DrawList::addCorners(const Batch& batch, const std::array<Vertex, 4>& corners) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    std::vector<int>& indices = contents_[batch.content].indices;
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace kipzo
