#pragma once

#include "toolkit/TouchWidget.hpp"

namespace kipzo {

/// Makes the object consume every touch on it, until the connection is ended.
Connection addInputBlocker(DisplayObject& object);

struct ItemBarParams {
    /// Where the first item goes, counted from the origin or, with a background, from its leading edge.
    float startOffset = 0;
    float gap = 0;
    DisplayObjectPtr background;
};

/// What a row and a column of items have in common.
class ItemBar : public TouchWidget {
public:
    float gap;
    /// Where the next item goes, in the bar's coordinates.
    float currentOffset;

protected:
    ItemBar(Toolkit& toolkit, ItemBarParams params, float Rect::*leadingEdge);
};

/// A row in which the gap follows every item.
class HorizontalItemBar : public ItemBar {
public:
    explicit HorizontalItemBar(Toolkit& toolkit, ItemBarParams params = {})
        : ItemBar(toolkit, std::move(params), &Rect::left) {}

    DisplayObject& addItem(DisplayObjectPtr item, float extra = 0);
};

/// A column in which the gap comes before every item.
class VerticalItemBar : public ItemBar {
public:
    explicit VerticalItemBar(Toolkit& toolkit, ItemBarParams params = {})
        : ItemBar(toolkit, std::move(params), &Rect::top) {}

    DisplayObject& addItem(DisplayObjectPtr item, float extra = 0);
    /// The same for an item that has a parent already.
    DisplayObject& addItem(DisplayObject& item, float extra = 0);

    /// Both put the item beside the bar's bounds and leave `currentOffset` alone.
    DisplayObject& insertItemBottom(DisplayObjectPtr item, float extra = 0);
    DisplayObject& insertItemTop(DisplayObjectPtr item, float extra = 0);

    /// Takes the item's room off `currentOffset`, even when the item is not in this bar.
    void removeItem(DisplayObject& item);
};

} // namespace kipzo
