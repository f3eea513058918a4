#pragma once

#include "engine/Scenes.hpp"

namespace kipzo {

class Game;
class SpineObject;
class Text;

/// What the intro and the outro share: a film of one skeleton at a time, whose key events cue the sound. A
/// first tap brings up a hint and a second one skips the rest.
class StoryScene : public Scene {
protected:
    struct Film {
        std::string_view skeleton;
        /// The name of the key events that are cues.
        std::string_view cueEvent;
        float imageScale;
        /// The display scales on a narrow and on a wide screen.
        float narrowScale;
        float wideScale;
    };

    enum class Hint { Steady, Blinking };

    /// The atlases are loaded for as long as the scene lasts.
    StoryScene(Game& game, std::vector<std::string_view> atlases, Hint hint);

    void create() override;
    void didHide() override;

    /// Replaces the film on the screen. The new one stands still until `roll`.
    void showFilm(const Film& film);
    void roll();
    Transition fadeOutFilm();

    virtual void onCue(int value) = 0;
    /// At the second tap, and when the frozen film has faded after it.
    virtual void onSkip() = 0;
    virtual void afterSkip() = 0;

    Game& game_;
    /// The course of the story, which a skip cancels.
    Task story_;

private:
    void onTap();
    Task skip();

    std::vector<std::string_view> atlases_;
    Hint hintKind_;
    Ref<SpineObject> film_;
    Connection rolling_;
    Ref<Text> hint_;
};

} // namespace kipzo
