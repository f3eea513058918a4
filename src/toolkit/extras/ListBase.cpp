/*
 * Keeps a column of items and the plane behind it in step. Adding an item grows the plane by the
 * item's height, the gap and any extra, while removal measures the plane afresh from what is left.
 * An ender is taken out of the sums before each addition and put back after it, which keeps it
 * last.
 */
#include "toolkit/extras/ListBase.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

ListBase::ListBase(Toolkit& toolkit, ListParams params)
    : ScrollView(toolkit, {.axis = Axis::Vertical,
                           .viewable = params.viewableHeight,
                           .dragTolerance = params.dragTolerance.value_or(10 * toolkit.device.deviceScale),
                           .gap = params.gap,
                           .noItemHandler = params.noItemHandler,
                           .noDeltaScroll = params.noDeltaScroll}) {
    if (params.ender)
        ender_ = itemGroup().insert(std::move(params.ender));
    appendEnder();
}

DisplayObject& ListBase::addItem(DisplayObjectPtr item, float extra) {
    if (ender_) {
        // With a gap of 5 and an ender 20 high, a plane of 100 goes back to 75; an item of 40
        // makes it 120, and the ender 145. The ender must still have the height it was appended
        // with, or the sums drift.
        const float room = ender_->contentHeight() + itemGroup().gap;
        itemGroup().currentOffset -= room;
        resizePlane({planeSize().width, planeSize().height - room});
    }
    DisplayObject& added = itemGroup().addItem(std::move(item), extra);
    growPlane(added, extra);
    appendEnder();
    return added;
}

void ListBase::removeItem(DisplayObject& item) {
    itemGroup().removeItem(item);
    refitPlane();
}

void ListBase::setMask(float width, float height, float offsetY) {
    itemGroupWithMask_.setMask(Mask::rectangle(Rect::at({-width / 2, offsetY}, {width, height})));
}

void ListBase::refitPlane() {
    // Measured from the top of the list, so that the plane still reaches the last item when the first is
    // gone.
    const Rect items = itemGroup().localBounds().value_or(Rect{});
    // An empty list keeps a plane 1 high.
    resizePlane({std::max(minimumWidth_, items.width()), std::max(1.f, items.bottom)});
}

// Only widens the plane now; a smaller minimum takes effect at the next refit.
void ListBase::setMinimumWidth(float width) {
    minimumWidth_ = width;
    resizePlane({std::max(planeSize().width, width), planeSize().height});
}

void ListBase::appendEnder() {
    if (ender_)
        growPlane(itemGroup().addItem(*ender_), 0);
}

void ListBase::growPlane(const DisplayObject& item, float extra) {
    resizePlane({std::max(planeSize().width, item.contentWidth()),
                 planeSize().height + item.contentHeight() + itemGroup().gap + extra});
}

} // namespace kipzo
