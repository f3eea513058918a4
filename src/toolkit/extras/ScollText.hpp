#pragma once

#include "toolkit/extras/TextSlot.hpp"

namespace kipzo {

/// A wrapped text that shows one line at a time. `onTransitionComplete` comes once, with the last line.
class ScollText : public TextSlot {
public:
    ScollText(Engine& engine, const TextSlotParams& params);

    /// Goes on from the current line, unless that is the last.
    void startTransition();
    void stopTransition() { currentTransition_.cancel(); }

    /// Counted from 1.
    int currentLine() const { return currentLine_; }
    int totalLine() const { return totalLine_; }

private:
    float yOfLine(int line) const;

    int currentLine_ = 1;
    int totalLine_ = 1;
    Transition currentTransition_;
};

} // namespace kipzo
