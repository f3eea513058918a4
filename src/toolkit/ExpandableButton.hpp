#pragma once

#include "toolkit/Button.hpp"

namespace kipzo {

/// DoubleZoom is the zoom-in look at one and a half times the size.
enum class ZoomState { ZoomIn, ZoomOut, DoubleZoom };

/// A button with a zoom-in and a zoom-out look that tells a tap, `performAction`, from a hold. It is hidden
/// while disabled.
class ExpandableButton : public Button {
public:
    struct Params {
        DisplayObjectPtr zoomInNormal;
        DisplayObjectPtr zoomInActive;
        DisplayObjectPtr zoomOutNormal;
        DisplayObjectPtr zoomOutActive;
    };

    ExpandableButton(Toolkit& toolkit, Params params);

    Signal<> onBeginHold;
    /// Repeats while the hold lasts.
    Signal<> onHold;
    /// A hold has ended inside. One that slides off ends silently.
    Signal<> releaseHold;

    void setZoomState(ZoomState kind);
    /// ZoomIn or ZoomOut.
    ZoomState zoom() const { return zoom_; }

    void onTouchIn() override;
    void onTouchOut() override;

protected:
    bool perform(const TouchEvent& event) override;
    void showEnabled() override { isVisible = isEnabled(); }

private:
    void showLook(std::string_view look);
    void beginHold();

    ZoomState zoom_ = ZoomState::ZoomIn;
    std::optional<float> originScale_;
    Timer holdTimer_;
    bool isHolding_ = false;
};

} // namespace kipzo
