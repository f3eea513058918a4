/*
 * Sets up the shared services and a screen-sized shape that swallows touches on demand.
 */
#include "toolkit/Toolkit.hpp"

#include "engine/Shapes.hpp"
#include "toolkit/Popup.hpp"

namespace kipzo {

// Members are built in the order of the header, so engine is set before the others use it.
Toolkit::Toolkit(Engine& gameEngine)
    : engine(gameEngine), device(Device::check(engine)), sounds(engine), saves(engine), textures(engine),
      ui(*this) {
    auto& blocker = engine.stage.add<Rectangle>(engine.screen.actualSize());
    blocker.name = "touchBlocker";
    blocker.setPosition(engine.screen.center());
    blocker.isVisible = false;
    // Lets the invisible shape receive touches; its listeners claim them only while blocking is
    // on.
    blocker.isHitTestable = true;
    blocker.touch.connect(*this, [this] { return isTouchBlocked_; });
    blocker.tap.connect(*this, [this] { return isTouchBlocked_; });
    touchBlocker_ = blocker;
}

void Toolkit::setDisableTouch(bool isDisabled, std::string_view reason) {
    engine.print("set disable touch\t{}\t{}", isDisabled, reason);
    isTouchBlocked_ = isDisabled;
    // Objects added since would otherwise lie above the blocker.
    if (isDisabled && touchBlocker_)
        touchBlocker_->toFront();
}

bool Toolkit::pressTopPopupClose() {
    const Popup* top = showPopup.top();
    if (top && top->btnClose)
        top->btnClose->performAction.emit();
    // True also for a popup without a close button.
    return top != nullptr;
}

} // namespace kipzo
