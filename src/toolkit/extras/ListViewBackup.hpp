#pragma once

#include "toolkit/extras/ListBase.hpp"
#include "toolkit/extras/RefreshIndicator.hpp"

namespace kipzo {

/// The list with a fixed header, pull-to-refresh and culling. Its fling is one timed move, as long as the
/// finger was ahead of a lagging follower.
class ListViewBackup : public ListBase {
public:
    struct Params {
        ListParams list;
        /// Stands at the origin and swallows touches; the items begin below it.
        DisplayObjectPtr header;
        /// Adds the pull-to-refresh indicator, whose atlas must be loaded.
        bool createTextLoad = false;
    };

    ListViewBackup(Toolkit& toolkit, Params params);

    /// A pull was released far enough. No other follows until the owner clears `isLoading`.
    Signal<> releaseUpdate;
    bool isLoading = false;
    /// While the owner holds this, `isOnTouch` outlasts the gesture.
    bool isOnSlide = false;
    /// At half the content width in the list; empty without `createTextLoad`.
    Ref<RefreshIndicator> load;

    /// Whether a gesture, or the timed scroll that ends it, is under way.
    bool isOnTouch() const { return isOnTouch_; }

    /// Drops the first item, moves the others up into its room and adds this one.
    DisplayObject& addItemWithRemove(DisplayObjectPtr item, float extra = 0);
    /// Leaves only the ender, at the top.
    void removeAllItem();

    /// Clips the items with a mask image, centred on half the width and height.
    void setMaskVer2(const std::string& image, float width, float height, float scaleX, float scaleY);
    /// The target is held within the range.
    void setScrollWithTime(float target, Millis time);

    /// Both hide what lies well above or below the content area, and show the rest.
    void checkViewItem(DisplayObject& item) const;
    void checkView() const;

private:
    void pressed(const TouchEvent& event) override;
    void dragged(const TouchEvent& event, float travel) override;
    void released(const TouchEvent& event) override;
    void placed() override;

    void finishPull();
    void endGesture();
    /// The stretch of the content area's y in which items are shown.
    std::pair<float, float> shownStretch() const;

    bool isOnTouch_ = false;
    float followY_ = 0;
    Transition following_;
};

} // namespace kipzo
