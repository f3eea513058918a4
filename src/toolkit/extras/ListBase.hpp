#pragma once

#include "toolkit/extras/ScrollView.hpp"

namespace kipzo {

struct ListParams {
    float viewableHeight;
    /// By default 10 at the device's scale.
    std::optional<float> dragTolerance;
    /// The space above every item.
    float gap = 0;
    /// Presses are never given to items.
    bool noItemHandler = false;
    /// No rubber band: the scroll stays within its range.
    bool noDeltaScroll = false;
    /// Stays the last item.
    DisplayObjectPtr ender;
};

/// The column of items behind ListView and ListViewBackup. The origin is the middle of its top edge.
class ListBase : public ScrollView {
public:
    /// With the scroll just applied. A timed scroll does not emit it.
    Signal<float> onScroll;
    Signal<> onRelease;

    VerticalItemBar& itemGroup() const { return static_cast<VerticalItemBar&>(itemBar_); }

    DisplayObject& addItem(DisplayObjectPtr item, float extra = 0);
    /// The other items keep their places.
    void removeItem(DisplayObject& item);

    /// Clips the items to a window whose top edge lies at `offsetY`.
    void setMask(float width, float height, float offsetY = 0);

    /// 0 shows the first item; negative values move the content up, as far as `-getMaxScroll()`.
    float getScroll() const { return offset(); }
    float getMaxScroll() const { return maxOffset(); }
    void setScroll(float target, bool noDelta = false) { place(target, noDelta); }
    void scroll(float delta) { setScroll(getScroll() + delta); }

protected:
    ListBase(Toolkit& toolkit, ListParams params);

    void placed() override { onScroll.emit(getScroll()); }

    /// Shrinks the plane to the items that are left.
    void refitPlane();
    void setMinimumWidth(float width);
    /// Puts the ender, if there is one, at the bar's running offset.
    void appendEnder();

    Ref<DisplayObject> ender_;

private:
    void growPlane(const DisplayObject& item, float extra);

    float minimumWidth_ = 1;
};

} // namespace kipzo
