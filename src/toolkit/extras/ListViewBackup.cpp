/*
 * Extends the list with a header, a refresh indicator and culling. During a drag a follower chases
 * the finger's y, and its distance from the finger at release decides between a fling, a spring
 * back to a passed end, and no scroll. The touch flag is set by a press or drag and cleared once
 * the gesture and its closing scroll are over. Culling is left to the owner, who calls the view
 * checks.
 */
#include "toolkit/extras/ListViewBackup.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr Millis followerLag = 100ms;
constexpr float leadToFling = 100;

} // namespace

ListViewBackup::ListViewBackup(Toolkit& toolkit, Params params) : ListBase(toolkit, std::move(params.list)) {
    if (params.header) {
        DisplayObject& header = insert(std::move(params.header));
        header.setPosition({});
        addInputBlocker(header);
        reserve(header.contentBounds().bottom, header.contentHeight());
        // Keeps later refits from making the plane narrower than the header.
        setMinimumWidth(header.contentWidth());
    }
    if (params.createTextLoad) {
        load = add<RefreshIndicator>(toolkit);
        load->x = engine().screen.center().x;
        load->toBack();
    }
}

DisplayObject& ListViewBackup::addItemWithRemove(DisplayObjectPtr item, float extra) {
    VerticalItemBar& items = itemGroup();
    // When the ender is the first child there is no other item to drop.
    if (items.numChildren() > 0 && &items.child(0) != ender_.get()) {
        const float before = items.currentOffset;
        items.removeItem(items.child(0));
        // The fall in the running offset is the room set free: from 300 to 250, every remaining
        // child, the ender included, moves up by 50.
        for (std::size_t i = 0; i < items.numChildren(); ++i)
            items.child(i).y -= before - items.currentOffset;
    }
    DisplayObject& added = addItem(std::move(item), extra);
    // addItem() only adds to the plane, so the dropped item's height has to be measured away here.
    refitPlane();
    return added;
}

void ListViewBackup::removeAllItem() {
    VerticalItemBar& items = itemGroup();
    // Runs backwards because each removal shortens the list of children.
    for (std::size_t i = items.numChildren(); i-- > 0;)
        if (&items.child(i) != ender_.get())
            items.child(i).remove();
    // The items were removed directly rather than through the bar, so its offset is reset by hand
    // before the ender is placed again.
    items.currentOffset = 0;
    resizePlane({planeSize().width, 1});
    appendEnder();
    stopMoving();
    moveContent(0);
    // Cleared directly, so isOnSlide cannot hold it as it does in endGesture().
    isOnTouch_ = false;
}

void ListViewBackup::setMaskVer2(const std::string& image, float width, float height, float scaleX,
                                 float scaleY) {
    Mask& mask = itemGroupWithMask_.setMask(Mask::image(engine().graphics.loadMask(image)));
    mask.x = width / 2;
    mask.y = height / 2;
    mask.xScale = scaleX;
    mask.yScale = scaleY;
}

void ListViewBackup::setScrollWithTime(float target, Millis time) {
    engine().print("list elastic deltaScroll = {} time = {}",
                   std::clamp(target, -getMaxScroll(), 0.f) - getScroll(), time.count());
    glideTo(target, time).then([this] { endGesture(); });
}

void ListViewBackup::checkViewItem(DisplayObject& item) const {
    const auto [top, bottom] = shownStretch();
    // Takes the item's y as its middle. For a stretch from -200 to 1200, an item 100 high is shown
    // from -250 to 1250.
    const float y = item.localToContent().y;
    const float reach = item.contentHeight() / 2;
    item.isVisible = y >= top - reach && y <= bottom + reach;
}

// Needs the children in order from top to bottom. The walk starts at the top when the direction is
// 1 and at the bottom otherwise, and each flag stays set once raised: with one item above, three
// inside and one below, a forward walk enters at the second and leaves at the fifth.
void ListViewBackup::checkView() const {
    const auto [top, bottom] = shownStretch();
    const bool isForward = scrollDirection == 1;
    const std::size_t count = itemGroup().numChildren();
    bool hasEntered = false;
    bool hasLeft = false;
    for (std::size_t i = 0; i < count; ++i) {
        DisplayObject& item = itemGroup().child(isForward ? i : count - 1 - i);
        const bool isAbove = item.contentBounds().bottom < top;
        const bool isBelow = item.contentBounds().top > bottom;
        if (hasEntered)
            hasLeft |= isForward ? isBelow : isAbove;
        else
            hasEntered = isForward ? !isAbove : !isBelow;
        item.isVisible = hasEntered && !hasLeft;
    }
}

void ListViewBackup::pressed(const TouchEvent& event) {
    isOnTouch_ = true;
    // An old follower would go on writing followY_, so it ends before the finger's position is
    // stored.
    following_.cancel();
    followY_ = event.y;
}

void ListViewBackup::dragged(const TouchEvent& event, float travel) {
    isOnTouch_ = true;
    scrollDirection = signOf(travel);
    engine().print("drag from y = {} target = {} time = {}", followY_, event.y, std::abs(event.y - followY_));
    following_.cancel();
    // Each drag event restarts the chase from where the follower stands. A quick finger stays
    // ahead of it, while one that rests for 100 ms is caught up with and leaves no lead to fling.
    following_ = tween({.time = followerLag}, [this, from = followY_, to = event.y](float share) {
        followY_ = std::lerp(from, to, share);
    });
    following_.then([this] { engine().print("move done"); });
}

void ListViewBackup::released(const TouchEvent& event) {
    onRelease.emit();
    const float extra = std::abs(event.y - followY_);
    engine().print("followY = {} eventY = {} extra move = {}", followY_, event.y, extra);
    finishPull();
    releaseItem(event);

    const int direction = scrollDirection.value_or(0);
    // At a device scale of 1, a lead of 160 with direction -1 takes the scroll from -300 towards
    // -460, in 160 ms more than the spring time.
    if (extra > leadToFling * toolkit_.device.deviceScale && isBetweenEnds() && direction != 0)
        setScrollWithTime(getScroll() + direction * extra, springTime + Millis{extra});
    else if (const auto end = passedEnd())
        setScrollWithTime(*end, springTime);
    else
        return endGesture();
    scrollDirection.reset();
}

void ListViewBackup::placed() {
    if (load)
        load->follow(getScroll(), inputPlane_.contentBounds().top, isLoading);
    ListBase::placed();
}

void ListViewBackup::finishPull() {
    if (!load)
        return;
    load->putAway();
    // The flag is raised only when the pull is far enough, and the signal goes out only if it was
    // down before.
    if (load->isFarEnough(getScroll()) && !std::exchange(isLoading, true))
        releaseUpdate.emit();
}

void ListViewBackup::endGesture() {
    if (!isOnSlide)
        isOnTouch_ = false;
}

std::pair<float, float> ListViewBackup::shownStretch() const {
    const float height = engine().screen.contentHeight;
    const float margin = height / 5;
    // A content height of 1000 gives -200 to 1200.
    return {-margin, height + margin};
}

} // namespace kipzo
