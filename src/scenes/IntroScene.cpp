/*
 * Tells the story as a timed run through three films, with sound set off by the films' cues. tell
 * shows each part, waits out its time and fades it, while onCue looks up what to play for the
 * current part and value. The two share part_ and introIndex_, which onSkip also reports. Both the
 * finished and the skipped intro go on to the main menu.
 */
#include "scenes/IntroScene.hpp"

#include "popups/Game.hpp"
#include "popups/SceneNames.hpp"

namespace kipzo {

namespace {

constexpr float imageScale = 1 / 0.58f;
constexpr std::string_view introCategory = "Skip intro";

// A cue does one thing: a fade goes before music, and music before an effect. Set just one of the
// three, as onCue ignores the others.
struct Cue {
    int part;
    int value;
    std::string_view effect;
    std::string_view music;
    std::optional<Millis> musicFade;
};

constexpr Cue cues[] = {
    {.part = 1, .value = 2, .music = "bgm20"},    {.part = 1, .value = 3, .effect = "i2"},
    {.part = 2, .value = 2, .effect = "i3"},      {.part = 2, .value = 3, .music = "bgm12"},
    {.part = 3, .value = 2, .effect = "i8"},      {.part = 3, .value = 3, .effect = "i9"},
    {.part = 3, .value = 4, .effect = "i10"},     {.part = 3, .value = 5, .effect = "i11"},
    {.part = 3, .value = 6, .musicFade = 1500ms}, {.part = 3, .value = 7, .music = "bgm11"},
    {.part = 3, .value = 8, .effect = "i12"},     {.part = 3, .value = 9, .effect = "i13"},
    {.part = 3, .value = 10, .effect = "i14"},
};

/// From this value on, a cue of the second part names its effect by number.
constexpr int firstNumberedCue = 4;

} // namespace

IntroScene::IntroScene(Game& game)
    : StoryScene(game, {"introTexture0", "introTexture1", "introTexture2"}, Hint::Blinking) {}

void IntroScene::didShow() {
    game_.sounds.playSound("i1");
    story_ = tell();
}

Task IntroScene::tell() {
    // An empty openingMusic leaves the music as it is, and a part without closingFade keeps it
    // playing past its end, as the third does.
    struct Part {
        Film film;
        Millis time;
        std::string_view openingMusic;
        std::optional<Millis> closingFade;
    };
    static constexpr Part parts[] = {
        {{"intro_scene1_spine", "scene1_enterframe", imageScale, 0.6f, 0.65f}, 10s, "", 2000ms},
        {{"intro_scene2_spine", "scene2_enterframe", imageScale, 0.6f, 0.65f}, 14s, "", 1000ms},
        {{"intro_scene3_spine", "scene3_enterframe", imageScale, 0.65f, 0.75f}, 15s, "bgm10", {}},
    };

    for (const Part& part : parts) {
        // Both counters are set before the film starts, so that its first cues are looked up under
        // the new part.
        ++part_;
        introIndex_ = 1;
        showFilm(part.film);
        roll();
        if (!part.openingMusic.empty())
            game_.sounds.playBackgroundMusic(part.openingMusic);
        co_await wait(part.time);
        // The music starts to fade before the picture does. In the first part it takes 2000ms from
        // the 10 second mark.
        if (part.closingFade)
            game_.sounds.fadeOutBackgroudMusic(*part.closingFade, true);
        co_await fadeOutFilm();
    }
    game_.progress.analytics.sendEvent(introCategory, "Completed intro");
    engine().scenes.gotoScene(sceneName::mainMenu);
}

void IntroScene::onCue(int value) {
    introIndex_ = value;
    // In part 2 a value of 5 plays "i5". The table's entries for that part stop at 3, so no cue
    // sounds twice.
    if (part_ == 2 && value >= firstNumberedCue)
        game_.sounds.playSound(fmt::format("i{}", value));
    for (const Cue& cue : cues) {
        if (cue.part != part_ || cue.value != value)
            continue;
        if (cue.musicFade)
            game_.sounds.fadeOutBackgroudMusic(*cue.musicFade, true);
        else if (!cue.music.empty())
            game_.sounds.playBackgroundMusic(cue.music);
        else
            game_.sounds.playSound(cue.effect);
    }
}

// Skipping part 2 after its cue 3 reports "intro 2" and "index 3"; before any cue of the part the
// index is 1.
void IntroScene::onSkip() {
    game_.progress.analytics.sendEvent(introCategory, fmt::format("intro {}", part_),
                                       fmt::format("index {}", introIndex_));
}

void IntroScene::afterSkip() {
    engine().scenes.gotoScene(sceneName::mainMenu);
}

} // namespace kipzo
