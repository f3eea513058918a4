/*
 * Shows and hides content over a backdrop. show puts the popup on the toolkit's stack and swells
 * the content from half size past full size; hide takes it off the stack at once but leaves it
 * visible until the shrinking ends. Both scale from originScale_, which setContent records, so
 * setContent comes first.
 */
#include "toolkit/Popup.hpp"

#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr float smallZoom = 0.5f;
constexpr float peakZoom = 1.15f;
constexpr Millis fadeTime = 200ms;

// Covers the screen in either orientation: 480 by 800 gives a side of 800.
Size backdropSize(const Screen& screen) {
    const float side = std::max(screen.actualWidth, screen.actualHeight);
    return {side, side};
}

} // namespace

Popup::Popup(Toolkit& toolkit, Color bgColor)
    : TouchWidget(toolkit), bg(add<Rectangle>(backdropSize(toolkit.engine.screen), bgColor)) {
    isVisible = false;
    bg.setPosition(engine().screen.center());
    bg.isHitTestable = true;
    bg.touch.connect(*this, [this](const TouchEvent& event) { return touchInputBlocker(event); });
}

void Popup::setContent(DisplayObject& object, std::optional<Vec2> place) {
    insert(object);
    content_ = object;
    originScale_ = object.xScale;
    if (place) {
        object.setPosition(*place);
    } else {
        const Rect centered = Rect::around(engine().screen.center(), object.contentBounds().size());
        align(object, {.top = centered.top, .left = centered.left});
    }
}

DisplayObject& Popup::content() const {
    if (!content_)
        throw Error(fmt::format("{} has no content", className()));
    return *content_;
}

void Popup::show(Callback onDone, bool noFade) {
    content().setScale(smallZoom * originScale_);
    toolkit().showPopup.push(*this);
    toFront();
    isVisible = true;
    showState_ = true;
    if (!noFade)
        fade(0, 1);
    zoomContent(1, 150ms).then([this, onDone] {
        onShow.emit();
        if (onDone)
            onDone();
    });
}

void Popup::hide(Callback onDone, bool noFade) {
    content().setScale(originScale_);
    toolkit().showPopup.erase(*this);
    isVisible = true;
    showState_ = false;
    if (!noFade)
        fade(1, 0);
    zoomContent(smallZoom, 100ms).then([this, onDone] {
        // Listeners run before the visibility is settled, so one that calls show keeps the popup
        // visible: showState_ is true again when it is read.
        onHide.emit();
        // It may have been shown again meanwhile.
        isVisible = showState_;
        if (onDone)
            onDone();
    });
}

void Popup::orientation(float delta) {
    rotation -= delta;
    align(*this, {.top = 0, .left = 0});
}

void Popup::fade(float from, float to) {
    alpha = from;
    Effect::fade(*this, to, fadeTime);
}

Task Popup::zoomContent(float endZoom, Millis stepTime) {
    co_await Effect::zoom(content(), peakZoom * originScale_, stepTime);
    co_await Effect::zoom(content(), endZoom * originScale_, stepTime);
}

} // namespace kipzo
