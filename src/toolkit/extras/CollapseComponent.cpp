/*
 * Moves a button's items between two places that `addItem` works out for each in advance. A tap
 * goes from `perform` through `performAction` to `toggle`, which flips the mode and sends the
 * items to their other places.
 */
#include "toolkit/extras/CollapseComponent.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

Vec2 stepOf(CollapseComponent::Direction direction) {
    using enum CollapseComponent::Direction;
    switch (direction) {
    case Up: return {0, -1};
    case Down: return {0, 1};
    case Left: return {-1, 0};
    case Right: return {1, 0};
    }
    throw Error("CollapseComponent: Unknown direction");
}

} // namespace

CollapseComponent::CollapseComponent(Toolkit& toolkit, const Params& params)
    : Button(toolkit), step_(stepOf(params.direction)), gap_(params.gap) {
    // A reference into the toolkit, so the spacing is shared; an axis that is not given keeps its
    // present value.
    Vec2& spacing = toolkit.deltaCollapse;
    spacing = {params.deltaCollapseX.value_or(spacing.x), params.deltaCollapseY.value_or(spacing.y)};
    performAction.connect(*this, [this] { toggle(); });
}

DisplayObject& CollapseComponent::addItem(DisplayObjectPtr item) {
    // Counts the items already there. For the third item to the right, with spacing 3, gap 4 and
    // width 30, the places are x = 6 and x = 68.
    const Vec2 steps = step_ * static_cast<float>(tableItem_.size());
    const Vec2 spacing = toolkit().deltaCollapse;
    const Vec2 collapsed{steps.x * spacing.x, steps.y * spacing.y};
    const Vec2 expanded{steps.x * (gap_ + item->contentWidth()), steps.y * (gap_ + item->contentHeight())};
    // Comes after the measuring, because the move empties `item`.
    DisplayObject& added = insertAt(0, std::move(item));
    added.setPosition(collapsed);
    tableItem_.push_back({added, collapsed, expanded});
    return added;
}

bool CollapseComponent::perform(const TouchEvent&) {
    performAction.emit();
    return true;
}

void CollapseComponent::toggle() {
    // The moves start together and last equally long, so the last one stands for all.
    if (lastMove_.isRunning())
        return;
    mode_ = mode_ == Mode::Collapsed ? Mode::Expanded : Mode::Collapsed;
    for (const Item& item : tableItem_) {
        const Vec2 place = mode_ == Mode::Expanded ? item.expanded : item.collapsed;
        if (item.object)
            lastMove_ = item.object->transitionTo(
                {.x = place.x, .y = place.y, .time = 150ms, .easing = easing::inQuad});
    }
}

} // namespace kipzo
