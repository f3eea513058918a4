/*
 * Describes the stage-end cards as constant tables and gives them one shared button step. The
 * constructors pick a table and pass it to the base class, from which showButtons reads the
 * button's place and sound. The button only emits onContinue, so whoever shows the card must also
 * hide it.
 */
#include "popups/StageEndPopups.hpp"

namespace kipzo {

namespace {

using Kind = StageEndPopup::Kind;

// The popups keep a reference to their kind, not a copy, so these tables need static lifetime; a
// local or temporary one would dangle by the time showButtons reads it.
constexpr Kind levelComplete{.card = {.atlas = "popupsTexture",
                                      .content = {"popup_pass_bg1_spine", "popup_pass_bg2_spine"},
                                      .hero = {"popup_pass_kipzo_1_spine", "popup_pass_kipzo_2_spine"},
                                      .musicWhenShown = "bgm17",
                                      .loopDelay = 2000ms},
                             .buttonPlace = {0.69f, 0.78f},
                             .buttonSound = "u10"};

constexpr Kind trickCard(Card::Content content, Millis loopDelay) {
    return {.card = {.atlas = "popupLearnTrickTexture",
                     .content = content,
                     .scale = SkeletonScale::Default,
                     .musicAtShow = "bgm8",
                     .loopDelay = loopDelay},
            .buttonPlace = {0.7f, 0.75f}};
}

constexpr Kind skillCard(Card::Content content, Vec2 offset, std::string_view sound, Vec2 buttonPlace) {
    return {.card = {.atlas = "popupGainSkillTexture",
                     .content = content,
                     .offset = offset,
                     .musicAtShow = "bgm11",
                     .sound = sound,
                     .loopDelay = 1500ms},
            .buttonPlace = buttonPlace};
}

constexpr Kind dropdown = trickCard({"popup_dropdown1", "popup_dropdown2"}, 1166ms);
constexpr Kind pinwheel = trickCard({"popup_pinwheel1_spine", "popup_pinwheel2_spine"}, 1666ms);
constexpr Kind roll = skillCard({"popup_roll1_spine", "popup_roll2_spine"}, {1, 3}, "u13", {0.3f, 0.7f});
constexpr Kind slam = skillCard({"popup_slam1_spine", "popup_slam2_spine"}, {4, 10}, "u17", {0.7f, 0.75f});

} // namespace

Task StageEndPopup::showButtons() {
    Button& button = addButton("level_pass_continue.png", kind_.buttonPlace);
    // The listener is attached after the half-second pop-in, so a waiting caller cannot continue
    // earlier.
    co_await popIn(button, 500ms);
    offerChoice(button, kind_.buttonSound, [this] { onContinue.emit(); });
}

LevelCompletePopup::LevelCompletePopup(Game& game) : StageEndPopup(game, levelComplete) {}

// Any trick other than Dropdown gets the pinwheel card, so a new enumerator needs a branch here.
LearnedTrickPopup::LearnedTrickPopup(Game& game, Trick trick)
    : StageEndPopup(game, trick == Trick::Dropdown ? dropdown : pinwheel) {}

// Likewise, any skill other than Roll is presented as slam.
GainSkillPopup::GainSkillPopup(Game& game, SkillKind skill)
    : StageEndPopup(game, skill == SkillKind::Roll ? roll : slam) {}

} // namespace kipzo
