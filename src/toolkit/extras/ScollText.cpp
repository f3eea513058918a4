#include "toolkit/extras/ScollText.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

ScollText::ScollText(Engine& engine, const TextSlotParams& params) : TextSlot(engine, params) {
    TextStyle style = params.style();
    if (Text(engine, params.text, style).width() > maxWidth_)
        style.width = maxWidth_;
    content_ = add<Text>(params.text, style);
    totalLine_ = static_cast<int>(content_->lineCount());
    if (totalLine_ == 1)
        return;
    maskTo(content_->lineHeight());
    content_->y = yOfLine(1);
    startTransition();
}

void ScollText::startTransition() {
    engine().print("ScollText:startTransition");
    engine().print("{}/{}", currentLine_, totalLine_);
    stopTransition();
    if (!content_ || currentLine_ == totalLine_)
        return;
    currentTransition_ = content_->transitionTo(
        {.y = yOfLine(currentLine_ + 1), .time = 500ms, .delay = 2s, .easing = easing::inOutQuad});
    currentTransition_.then([this] {
        if (++currentLine_ == totalLine_)
            onTransitionComplete.emit();
        else
            startTransition();
    });
}

float ScollText::yOfLine(int line) const {
    return content_->height() / 2 - (line - 0.5f) * content_->lineHeight();
}

} // namespace kipzo
