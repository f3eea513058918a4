#include "toolkit/extras/SlideBar.hpp"

namespace kipzo {

SlideBar::SlideBar(Toolkit& toolkit, Params params)
    : TouchWidget(toolkit), background(addPart(std::move(params.background))),
      processBar(addPart(std::move(params.processBar))), thumbBar(addPart(std::move(params.thumbBar))),
      maxProcess_(processBar.contentWidth()) {
    constexpr float firstFraction = 0.01f;
    if (maxProcess_ <= 0)
        throw Error("SlideBar: processBar has no width");
    thumbBar.touch.connect(*this, [this](const TouchEvent& event) { return onTouch(event); });
    setMask(firstFraction);
    thumbBar.x = -(0.5f - 0.5f * firstFraction) * maxProcess_;
}

void SlideBar::setProcess(float fraction) {
    thumbBar.x = (fraction - 0.5f) * maxProcess_;
    setMask(fraction);
    onSlide.emit();
}

void SlideBar::setMask(float fraction) {
    fraction_ = fraction;
    Rect shown = *processBar.localBounds();
    shown.right = shown.left + fraction * shown.width();
    processBar.setMask(Mask::rectangle(shown));
}

float SlideBar::checkCoordinates(float localX) const {
    return std::clamp(localX, -maxProcess_ / 2, maxProcess_ / 2);
}

bool SlideBar::onPress(const TouchEvent& event) {
    isFocus_ = true;
    gainFocusWithTarget(thumbBar);
    moveThumb(event);
    onSlide.emit();
    pressed.emit();
    return true;
}

bool SlideBar::onDrag(const TouchEvent& event) {
    if (isFocus_)
        moveThumb(event);
    onSlide.emit();
    return true;
}

bool SlideBar::onRelease(const TouchEvent& event) {
    if (std::exchange(isFocus_, false))
        releaseFocusWithTarget(thumbBar);
    moveThumb(event);
    return true;
}

DisplayObject& SlideBar::addPart(DisplayObjectPtr part) {
    if (!part)
        throw Error("SlideBar: background, processBar and thumbBar must be display objects");
    part->setPosition({});
    return insert(std::move(part));
}

void SlideBar::moveThumb(const TouchEvent& event) {
    thumbBar.x = checkCoordinates(contentToLocal(event.position()).x);
    setMask(thumbBar.x / maxProcess_ + 0.5f);
}

} // namespace kipzo
