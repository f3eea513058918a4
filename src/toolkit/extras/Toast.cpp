/*
 * Shows messages one at a time: `Toast::show` queues a task that puts a `ToastView` on the stage,
 * and the view reports back when its fades are over, which finishes the task. The view measures
 * its text first, as the background and the position both depend on it.
 */
#include "toolkit/extras/Toast.hpp"

#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "toolkit/Environment.hpp"

namespace kipzo {

namespace {

constexpr float padding = 80;
constexpr float widestShare = 0.8f;
constexpr float fixedBorder = 0.25f;

} // namespace

ToastView::ToastView(Engine& engine, const Params& params) : Group(engine), visibleTime_(params.time) {
    TextStyle style{.size = 32, .color = params.textColor, .align = TextAlign::Center};
    auto text = newNativeText(engine, params.message, style);
    if (const float widest = widestShare * engine.screen.contentWidth; text->width() > widest) {
        style.width = widest;
        text = std::make_unique<Text>(engine, params.message, style);
    }
    bg_ = add<NinePatch>("JorvUtils/toast_bg.png", fixedBorder,
                         Size{text->width() + padding, text->height() + padding});
    insert(std::move(text));
    x = engine.screen.center().x;
    // `height()` counts the children, so this has to wait until both are in. A view 100 high on a
    // screen of 1000 lands at 800.
    y = params.position.value_or(engine.screen.contentHeight - 2 * height());
    isVisible = false;
}

void ToastView::show(Callback onDone) {
    alpha = 0.01f;
    isVisible = true;
    // Watched rather than followed: a task that is cancelled calls nobody, and later toasts would wait
    // forever.
    everyFrame([this, fades = fadeInAndOut(), onDone = std::move(onDone)](const FrameEvent&) {
        if (fades.isRunning())
            return;
        if (onDone)
            onDone();
        remove();
    });
}

Task ToastView::fadeInAndOut() {
    constexpr TransitionParams fadeOut{.alpha = 0, .time = 1s};
    co_await transitionTo({.alpha = 1, .time = 500ms});
    co_await wait(visibleTime_);
    // Not awaited, so the background fades along with the group. Both take the same second, so
    // waiting for the group covers both.
    bg_->transitionTo(fadeOut);
    co_await transitionTo(fadeOut);
}

void Toast::show(std::string message) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(engine_.system.wallClock());
    queue_.addTask([this, params = ToastView::Params{.message = std::move(message)}](
                       Callback done) { engine_.stage.add<ToastView>(params).show(std::move(done)); },
                   {}, fmt::format("showToast_{}", seconds.count()));
}

} // namespace kipzo
