/*
 * Shows one line of text and slides it when it is too wide. Setting a text places it and starts
 * the first leg; each leg waits, moves, then starts the next towards the other side, until it is
 * stopped.
 */
#include "toolkit/extras/NewText.hpp"

namespace kipzo {

namespace {

constexpr float inset = 2.5f;
constexpr Millis rest = 1s;
constexpr Millis timePerUnit = 8ms;
constexpr Millis shortestLeg = 500ms;
constexpr Millis longestLeg = 5s;

} // namespace

NewText::NewText(Engine& engine, const TextSlotParams& params, const Creator& creator)
    : TextSlot(engine, params) {
    const std::string sample = "hfghj";
    content_ = creator ? insert(creator(engine, sample, params.style())) : add<Text>(sample, params.style());
    setText(params.text);
}

void NewText::setText(std::string text, TextAlign alignment) {
    stopTransition();
    content_->setText(std::move(text));
    maskTo(content_->height());
    // A text of 300 in a slot of 200 gives 52.5, so it slides between 52.5 and -52.5. Because of
    // the inset, sliding begins once the text is wider than the slot less 5.
    leftTarget_ = (content_->width() - maxWidth_) / 2 + inset;
    transitionCount_ = 0;
    if (leftTarget_ > 0 || alignment == TextAlign::Left)
        content_->x = leftTarget_;
    else
        content_->x = alignment == TextAlign::Right ? -leftTarget_ : 0;
    if (leftTarget_ > 0)
        startTransition();
}

void NewText::startTransition() {
    stopTransition();
    const float target = transitionCount_ % 2 == 0 ? leftTarget_ : -leftTarget_;
    // A leg of 105 units takes 840 ms, and from 625 units on the limit of 5 seconds holds.
    const Millis time = std::clamp(timePerUnit * std::abs(target - content_->x), shortestLeg, longestLeg);
    timerTransition_ = content_->after(rest, [this, target, time] {
        currentTrans_ = content_->transitionTo({.x = target, .time = time, .easing = easing::inOutQuad});
        currentTrans_.then([this] {
            ++transitionCount_;
            // First, so that a listener can stop the marquee.
            startTransition();
            onTransitionComplete.emit();
        });
    });
}

// Either the rest or the leg may be pending, so both are cancelled. The count stays, and a restart
// heads for the same side.
void NewText::stopTransition() {
    timerTransition_.cancel();
    currentTrans_.cancel();
}

} // namespace kipzo
