/*
 * Builds a box from three images in a row, of which only the middle one is stretched. `setWidth`
 * animates that stretch and moves the right cap along at each step.
 */
#include "popups/dialog/SpeechBox.hpp"

#include "engine/Image.hpp"
#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

// The pieces overlap, so that no seam shows between them.
constexpr float leftOverlap = 1;
constexpr float rightOverlap = 2;

} // namespace

SpeechBox::SpeechBox(Toolkit& toolkit)
    : Group(toolkit.engine), leftCap_(addPiece(toolkit, "dialog1.png")),
      middle_(addPiece(toolkit, "dialog2.png")), rightCap_(addPiece(toolkit, "dialog3.png")) {
    middle_.x = leftCap_.width() - leftOverlap;
    placeRightCap();
}

DisplayObject& SpeechBox::addPiece(const Toolkit& toolkit, std::string_view file) {
    Image& piece = add<Image>(toolkit.device.imagePath(file));
    piece.anchorX = 0;
    return piece;
}

void SpeechBox::placeRightCap() {
    rightCap_.x = middle_.x + middle_.width() * middle_.xScale - rightOverlap;
}

Transition SpeechBox::setWidth(float newWidth, Millis time) {
    // The overlaps are added back, as they hide part of the pieces. With caps 40 wide, a box of
    // 650 needs a middle of 573: it starts at 39, the right cap at 610, and that ends at 650.
    const float middleWidth = newWidth - leftCap_.width() - rightCap_.width() + leftOverlap + rightOverlap;
    const float stretch = middleWidth / middle_.width();
    const Easing pace = stretch > middle_.xScale ? easing::outQuad : easing::inQuad;
    middle_.cancelTransitions();
    return middle_.transitionTo({.xScale = stretch, .time = time, .easing = pace}).onStep([this](float) {
        placeRightCap();
    });
}

} // namespace kipzo
