#pragma once

#include "scenes/StoryScene.hpp"

namespace kipzo {

/// Tells in three parts how Kipzo lost the bells, and ends in the main menu.
class IntroScene : public StoryScene {
public:
    explicit IntroScene(Game& game);

private:
    void didShow() override;
    void onCue(int value) override;
    void onSkip() override;
    void afterSkip() override;

    Task tell();

    /// The part on the screen, counted from 1, and the value of its latest cue.
    int part_ = 0;
    int introIndex_ = 1;
};

} // namespace kipzo
