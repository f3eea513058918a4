/*
 * Slides a panel between its docked place and a point just outside the content area, while the
 * whole widget fades. dock sets the resting place, offScreenY gives the outer one, and
 * prepareSlide makes the widget opaque and visible before either movement. When hiding ends,
 * visibility is dropped before onDone runs.
 */
#include "toolkit/SlidePopup.hpp"

#include "engine/Engine.hpp"
#include "toolkit/Popup.hpp"
#include "toolkit/WidgetGroup.hpp"

namespace kipzo {

namespace {

constexpr Millis slideTime = 250ms;
constexpr float faintAlpha = 0.1f;

} // namespace

SlidePopup::SlidePopup(Toolkit& toolkit, Edge edge) : TouchWidget(toolkit), edge_(edge) {
    const Screen& screen = engine().screen;
    auto& bg = add<Rectangle>(Size{screen.contentWidth, screen.contentHeight}, backdropColor);
    bg.setPosition(screen.center());
    addInputBlocker(bg);
    isVisible = false;
}

DisplayObject& SlidePopup::setContent(DisplayObjectPtr object) {
    // offScreenY counts on this centre anchor when it uses half the height.
    object->anchorX = object->anchorY = 0.5f;
    if (auto* group = dynamic_cast<Group*>(object.get()))
        group->anchorChildren = true;
    content_ = insert(std::move(object));
    dock();
    return *content_;
}

void SlidePopup::show(Callback onDone) {
    toFront();
    prepareSlide();
    // hide leaves the content off screen, and the slide below ends where the content stands when
    // it is set up, so docking comes first.
    dock();
    content_->transitionFrom({.y = offScreenY(), .time = slideTime, .easing = easing::outExpo});
    transitionFrom({.alpha = faintAlpha, .time = slideTime}).then(std::move(onDone));
}

void SlidePopup::hide(Callback onDone) {
    prepareSlide();
    content_->transitionTo({.y = offScreenY(), .time = slideTime, .easing = easing::inExpo});
    transitionTo({.alpha = faintAlpha, .time = slideTime, .easing = easing::inExpo})
        .then([this] { isVisible = false; })
        .then(std::move(onDone));
}

void SlidePopup::dock() {
    const Screen& screen = engine().screen;
    content_->x = screen.center().x;
    align(*content_, edge_ == Edge::Top ? Edges{.top = 0} : Edges{.bottom = screen.contentHeight});
}

void SlidePopup::prepareSlide() {
    alpha = 1;
    isVisible = true;
    if (edge_ == Edge::Bottom)
        content_->setScale(1);
}

// With content 200 high in an area of 480, y is -100 for the top edge and 580 for the bottom one.
float SlidePopup::offScreenY() const {
    const float half = content_->contentHeight() / 2;
    return edge_ == Edge::Top ? -half : engine().screen.contentHeight + half;
}

} // namespace kipzo
