#pragma once

#include "toolkit/extras/TextSlot.hpp"

namespace kipzo {

/// One line that slides back and forth when it is wider than its slot. `onTransitionComplete` follows every
/// leg.
class NewText : public TextSlot {
public:
    /// Such as `newNativeText`.
    using Creator = std::function<std::unique_ptr<Text>(Engine&, std::string, TextStyle)>;

    NewText(Engine& engine, const TextSlotParams& params, const Creator& creator = {});

    /// Starts over. The alignment counts only for a text that fits.
    void setText(std::string text, TextAlign alignment = TextAlign::Center);

    void startTransition();
    void stopTransition();

private:
    /// Where the text stands when its left end shows; positive when it does not fit.
    float leftTarget_ = 0;
    int transitionCount_ = 0;
    Timer timerTransition_;
    Transition currentTrans_;
};

} // namespace kipzo
