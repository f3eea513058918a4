#pragma once

#include "scenes/StoryScene.hpp"

namespace kipzo {

/// Tells how the bells carry Kipzo home, and leads to the ending.
class OutroScene : public StoryScene {
public:
    explicit OutroScene(Game& game);

private:
    void didShow() override;
    void onCue(int value) override;
    void onSkip() override;
    void afterSkip() override;

    Task tell();
    void leave(std::string_view how);
};

} // namespace kipzo
