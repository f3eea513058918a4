/*
 * Lines up items in a row or a column by a running offset. Each `addItem` places its item at
 * `currentOffset`, converted to content coordinates for `align`, and then moves the offset on by
 * the item's size and the gap.
 */
#include "toolkit/WidgetGroup.hpp"

namespace kipzo {

Connection addInputBlocker(DisplayObject& object) {
    return object.touch.connect(object, [] { return true; });
}

ItemBar::ItemBar(Toolkit& toolkit, ItemBarParams params, float Rect::*leadingEdge)
    : TouchWidget(toolkit), gap(params.gap), currentOffset(params.startOffset) {
    if (!params.background)
        return;
    DisplayObject& background = insert(std::move(params.background));
    background.setPosition({});
    addInputBlocker(background);
    // A leading edge at -100 and a `startOffset` of 10 make the offset start at -90.
    currentOffset += background.contentBounds().*leadingEdge;
}

DisplayObject& HorizontalItemBar::addItem(DisplayObjectPtr item, float extra) {
    DisplayObject& added = insert(std::move(item));
    added.y = 0;
    align(added, {.left = localToContent({currentOffset, 0}).x + extra});
    // With a gap of 5, items 40 wide begin at 0, 45 and 90.
    currentOffset += added.contentWidth() + gap + extra;
    return added;
}

DisplayObject& VerticalItemBar::addItem(DisplayObjectPtr item, float extra) {
    return addItem(insert(std::move(item)), extra);
}

DisplayObject& VerticalItemBar::addItem(DisplayObject& item, float extra) {
    const float step = extra + gap;
    insert(item);
    // With a gap of 5, items 40 high begin at 5 and 50, counted from an offset of 0.
    align(item, {.top = localToContent({0, currentOffset}).y + step});
    item.x = 0;
    currentOffset += item.contentHeight() + step;
    return item;
}

DisplayObject& VerticalItemBar::insertItemBottom(DisplayObjectPtr item, float extra) {
    // Read before the insertion, since the new item would count in the bounds.
    const float bottom = contentBounds().bottom;
    DisplayObject& added = insert(std::move(item));
    align(added, {.top = bottom + extra});
    return added;
}

DisplayObject& VerticalItemBar::insertItemTop(DisplayObjectPtr item, float extra) {
    // Read first for the same reason as in `insertItemBottom`.
    const float top = contentBounds().top;
    DisplayObject& added = insert(std::move(item));
    align(added, {.bottom = top - extra});
    added.x = 0;
    return added;
}

void VerticalItemBar::removeItem(DisplayObject& item) {
    currentOffset -= item.contentHeight() + gap;
    if (item.parent() == this)
        item.remove();
}

} // namespace kipzo
