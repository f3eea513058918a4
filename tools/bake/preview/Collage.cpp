/*
 * Collects pictures, outlines and labels in one list and paints them with Cairo in the order they
 * were added. Adding one collage to another copies its items and puts the outer transform in front
 * of theirs. Sheet builds on this: it scales and moves each collage into a cell of one page
 * collage, breaks rows when the page is full, and paints the page at the end. Items point to their
 * pictures, so the art must outlive every collage made from it.
 */
#include "bake/preview/Collage.hpp"

namespace kipzo::bake {

namespace {

// Label sizes are in pixels of the result, as text is painted without the zoom.
constexpr float labelSize = 14;
constexpr float labelHeight = 18;
// An estimate that reserves room for a label in Sheet::add; painting does not use it.
constexpr float letterWidth = 6.6f;

// The part of the box that the stored pixels cover, in the drawing's units. At scale 2, pixels
// kept from x = 10 with a width of 40 start 5 units from the box's left and span 20.
Rect keptBox(const Picture& picture) {
    const float unit = 1 / picture.scale;
    return Rect::at({picture.box.left + picture.kept.x * unit, picture.box.top + picture.kept.y * unit},
                    {picture.kept.width * unit, picture.kept.height * unit});
}

/// Brings the view's top left corner to `corner`.
Transform showing(const Rect& view, Vec2 corner, float zoom) {
    // With left 100, zoom 2 and corner 10 the shift is 10 - 200 = -190, so a point at 100 lands on
    // 200 - 190 = 10.
    return Transform::of(corner - Vec2{view.left, view.top} * zoom, 0, zoom, zoom);
}

} // namespace

void Collage::add(const Picture& picture, const Transform& place, float alpha, bool isAdditive) {
    // Cairo gives up for good on a matrix without an inverse.
    constexpr float leastArea = 1e-5f;
    // The determinant is the area that a unit square ends up with: a scale of 0.003 on both axes
    // gives 0.000009 and is dropped, while 0.01 gives 0.0001 and is kept.
    if (alpha > 0 && std::abs(place.a * place.d - place.b * place.c) > leastArea)
        items_.push_back({.place = place, .picture = &picture, .alpha = alpha, .isAdditive = isAdditive});
}

void Collage::add(const Collage& other, const Transform& place) {
    for (const Item& item : other.items_)
        items_.emplace_back(item).place = place * item.place;
}

void Collage::addOutline(std::vector<Vec2> corners, Ink ink) {
    items_.push_back({.corners = std::move(corners), .ink = ink});
}

void Collage::addOutline(const Rect& box, Ink ink) {
    addOutline({{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}},
               ink);
}

void Collage::addMark(Vec2 point, Ink ink) {
    // Each arm is an outline with two corners, 6 units long, so the cross grows with the zoom
    // though its line does not.
    for (const Vec2 arm : {Vec2{3, 0}, Vec2{0, 3}})
        addOutline(std::vector{point - arm, point + arm}, ink);
}

void Collage::addLabel(std::string text, Vec2 corner) {
    items_.push_back({.place = {.tx = corner.x, .ty = corner.y}, .label = std::move(text)});
}

Rect Collage::bounds() const {
    std::optional<Rect> all;
    // The first box is united with itself, so that no default box at the origin stretches the
    // result. Labels are left out: their size is in pixels and has no fixed extent in units.
    const auto include = [&](const Rect& box) { all = all.value_or(box).united(box); };
    for (const Item& item : items_) {
        if (item.picture)
            include(item.place.apply(keptBox(*item.picture)));
        for (const Vec2 corner : item.corners)
            include(Rect::at(item.place.apply(corner), {}));
    }
    return all.value_or(Rect{});
}

Bitmap Collage::paint(const Rect& view, float zoom) const {
    // The cast cuts off the fraction and the added pixel covers it: 100.5 becomes 101.
    Bitmap result(static_cast<int>(view.width() * zoom) + 1, static_cast<int>(view.height() * zoom) + 1);
    const Pen pen = result.pen();
    cairo_set_source_rgb(pen.get(), 0.42, 0.52, 0.6);
    cairo_paint(pen.get());

    // Each picture is loaded once per call, however many items show it.
    std::map<const Picture*, Bitmap> loaded;
    for (const Item& item : items_) {
        const Transform place = showing(view, {}, zoom) * item.place;
        // The painters change the matrix, clip and operator, which must not reach the next item.
        cairo_save(pen.get());
        if (item.picture)
            paintPicture(pen.get(), item, place,
                         loaded.try_emplace(item.picture, item.picture->file).first->second);
        else if (!item.corners.empty())
            paintOutline(pen.get(), item, place);
        else
            paintLabel(pen.get(), item, place);
        cairo_restore(pen.get());
    }
    return result;
}

void Collage::paintPicture(cairo_t* pen, const Item& item, const Transform& place, const Bitmap& pixels) {
    const Rect box = keptBox(*item.picture);
    const float unit = 1 / item.picture->scale;
    // Maps pixels of the image to the result: pixel 0,0 goes to the corner of the kept box, and
    // each pixel spans 1 / scale units.
    const Transform map = place * Transform::of({box.left, box.top}, 0, unit, unit);
    const cairo_matrix_t matrix{map.a, map.b, map.c, map.d, map.tx, map.ty};
    cairo_set_matrix(pen, &matrix);

    // Hard edges over extruded pixels, as in the game, so that tiles meet without a seam.
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(pen, 0, 0, pixels.width(), pixels.height());
    cairo_clip(pen);
    cairo_set_source_surface(pen, pixels.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_set_operator(pen, item.isAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(pen, item.alpha);
}

void Collage::paintOutline(cairo_t* pen, const Item& item, const Transform& place) {
    for (const Vec2 corner : item.corners)
        cairo_line_to(pen, place.apply(corner).x, place.apply(corner).y);
    cairo_close_path(pen);
    cairo_set_source_rgba(pen, item.ink.red, item.ink.green, item.ink.blue, item.ink.alpha);
    cairo_set_line_width(pen, 1.5);
    cairo_stroke(pen);
}

void Collage::paintLabel(cairo_t* pen, const Item& item, const Transform& place) {
    cairo_select_font_face(pen, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, labelSize);
    // Cairo places text by its baseline, hence the step down from the top left corner. Just the
    // shift of `place` is used, so no turn or zoom reaches the text.
    cairo_move_to(pen, place.tx, place.ty + labelSize);
    cairo_text_path(pen, item.label.c_str());
    cairo_set_source_rgba(pen, 0, 0, 0, 0.6);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    // The dark rim goes first, so that the white fill covers its inner half. The path is preserved
    // for that fill.
    cairo_stroke_preserve(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_fill(pen);
}

void Sheet::add(const std::string& label, const Collage& collage, const Rect& view, float zoom) {
    // A view 3560 units wide gets at most 1780 / 3560 = 0.5. The lower limit of 1 avoids a
    // division by zero for an empty view.
    zoom = std::min(zoom, (pageWidth - 2 * gap) / std::max(view.width(), 1.0f));
    const float width = std::max(view.width() * zoom, label.size() * letterWidth);
    if (cursor_.x + width > pageWidth)
        startRow();

    const Vec2 corner{cursor_.x, cursor_.y + labelHeight};
    page_.add(collage, showing(view, corner, zoom));
    page_.addLabel(label, cursor_);
    cursor_.x += std::ceil(width) + gap;
    // Tracks the right end of the widest row and the bottom of the lowest cell, which size the
    // page and tell startRow where to go on.
    extent_ = {std::max(extent_.x, cursor_.x),
               std::max(extent_.y, std::ceil(corner.y + view.height() * zoom))};
}

void Sheet::startRow() {
    // Goes below the lowest cell so far, not just the last one. On an empty sheet this gives the
    // initial cursor again, so a call before the first cell leaves no blank row.
    cursor_ = {gap, extent_.y + gap};
}

Bitmap Sheet::paint() const {
    return page_.paint({0, 0, extent_.x, extent_.y + gap});
}

} // namespace kipzo::bake
