#pragma once

#include "toolkit/Widget.hpp"

namespace kipzo {

class Game;

/// The progress bar of the loading screen, with a creature of the current region running on its end.
class LoadingBar : public Group {
public:
    explicit LoadingBar(Game& game);

    /// Slides to a fraction from 0 to 1. At 1 the runner takes its bow before the task ends.
    Task setProgress(float fraction, Millis time = 250ms);

private:
    struct Runner;
    static const Runner& runnerFor(Game& game);

    void followBody();
    void showRunner(std::string_view state, bool once);

    const Runner& animData_;
    DisplayObject& bg_;
    DisplayObject& start_;
    DisplayObject& body_;
    DisplayObject& tail_;
    Widget& anim_;
    float maxWidth_;
};

/// The screen shown while a level is built: a picture of the region, the bar and a hint. Its origin is its
/// centre.
class LoadingGroup : public Group {
public:
    explicit LoadingGroup(Game& game);

    Task setProgress(float fraction, Millis time = 250ms) { return loadingBar_->setProgress(fraction, time); }

private:
    Ref<LoadingBar> loadingBar_;
};

} // namespace kipzo
