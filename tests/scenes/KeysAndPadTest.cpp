/*
 * Drives the on-screen controls by touch, keyboard and gamepad, and checks that the three agree.
 * One level with both skills ready serves each fixture test, which sends raw input and then looks
 * at the button, the player or the popup for the effect. Other tests cover several inputs holding
 * one button, keys during a pause, and the key pictures that follow the device used last.
 */
#include "popups/IngamePausePopup.hpp"
#include "scenes/ControlButtons.hpp"
#include "scenes/IngameScene.hpp"
#include "scenes/KeyCap.hpp"
#include "scenes/SkillButtons.hpp"
#include "support/TestLevel.hpp"
#include "toolkit/ActionButton.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

constexpr std::string_view meadow = "meadow -400..4000 -110";

/// A stage where every control is up: both skills are learned and full.
struct LevelControls : testing::Test {
    TestLevel level{meadow, {.skills = {SkillKind::Roll, SkillKind::Foot}}};
    // This and the next member refer into the level's scene, so the level has to be declared
    // before them.
    ControlButtons& buttons = *level.levelScene()->groupControlButtons;
    // Entries follow the order in which the skills were given: 0 is roll, 1 is foot.
    const std::vector<SkillButtons::Entry>& skills =
        dynamic_cast<IngameScene&>(*level.levelScene()).groupSkillBtn->tableButtons();

    void finger(TouchPhase phase, const DisplayObject& button, TouchId id) {
        level.touch(phase, button.localToContent(), id);
    }
};

enum class Does { Dive, Glide, Roll, Slam, Back };

struct Control {
    // A name alone is not enough: "x" slams on the keyboard but dives on the pad.
    bool isPad;
    const char* name;
    Does does;
};

TEST_F(LevelControls, EveryKeyAndPadButtonDoesWhatItsFingerDoes) {
    const Control table[] = {{false, "s", Does::Dive},
                             {false, "down", Does::Dive},
                             {true, "x", Does::Dive},
                             {false, "w", Does::Glide},
                             {false, "up", Does::Glide},
                             {false, "space", Does::Glide},
                             {true, "a", Does::Glide},
                             {false, "q", Does::Roll},
                             {false, "z", Does::Roll},
                             {true, "leftshoulder", Does::Roll},
                             {false, "e", Does::Slam},
                             {false, "x", Does::Slam},
                             {true, "rightshoulder", Does::Slam},
                             {false, "escape", Does::Back},
                             {true, "b", Does::Back},
                             {true, "start", Does::Back}};
    // One level runs through the whole table, so each branch has to put back what it used before
    // the next row begins.
    for (const auto& [isPad, name, does] : table) {
        SCOPED_TRACE(name);
        // The init captures make ordinary variables of the structured bindings, which not every
        // compiler lets a lambda capture directly.
        const auto press = [&, isPad = isPad, name = name](bool isDown) {
            if (isPad)
                level.padButton(name, isDown);
            else
                level.key(name, isDown);
        };
        press(true);
        level.run(100ms);
        switch (does) {
        case Does::Dive:
        case Does::Glide: {
            const ActionHoldButton& held =
                does == Does::Dive ? buttons.dropDownButton : buttons.pinwheelButton;
            // A hold button acts from press to release, so it is checked while down and again
            // right after letting go, with no time run in between.
            EXPECT_TRUE(held.isPressing());
            EXPECT_EQ(held.displayState(), "active");
            if (does == Does::Dive) {
                EXPECT_TRUE(level.player().isDropDown);
            }
            press(false);
            EXPECT_FALSE(held.isPressing());
            break;
        }
        case Does::Roll:
        case Does::Slam: {
            const SkillButtons::Entry& skill = skills[does == Does::Roll ? 0 : 1];
            EXPECT_GT(skill.button->xScale, 1) << "grown as under a finger";
            // A skill fires on release, unlike the hold buttons: until here the button has only
            // grown.
            press(false);
            level.run(300ms);
            EXPECT_EQ(level.player().inSkillActivating,
                      does == Does::Roll ? Player::Skill::Roll : Player::Skill::Foot);
            // Using one skill empties both, so both glows must be gone.
            EXPECT_FALSE(skills[0].glow || skills[1].glow);
            press(true);
            press(false);
            level.run(300ms);
            EXPECT_FALSE(skill.button->isPerforming()) << "an empty skill is not pressed";
            // The skill gets time to end, then 100 mana fills both again; otherwise the next skill
            // row would meet an empty button.
            level.run(5s);
            level.game.userData.getMana(100);
            break;
        }
        case Does::Back:
            EXPECT_TRUE(level.game.toolkit.showPopup.empty()) << "only the release acts";
            press(false);
            level.run(1s);
            ASSERT_FALSE(level.game.toolkit.showPopup.empty());
            // The popup is closed again so that the next row finds a running map.
            level.pressBack();
            level.run(1s);
            EXPECT_TRUE(level.map()->isRunning());
            break;
        }
        level.run(1s);
    }
}

TEST_F(LevelControls, FingersAndKeysEachKeepTheirOwnPress) {
    finger(TouchPhase::Began, buttons.dropDownButton, 1);
    finger(TouchPhase::Began, buttons.pinwheelButton, 2);
    level.run(200ms);
    // A small move of one finger on its own button must not disturb the other finger's hold.
    finger(TouchPhase::Moved, buttons.pinwheelButton, 2);
    EXPECT_TRUE(buttons.dropDownButton.isPressing() && buttons.pinwheelButton.isPressing());
    finger(TouchPhase::Ended, buttons.dropDownButton, 1);
    EXPECT_FALSE(buttons.dropDownButton.isPressing());
    EXPECT_TRUE(buttons.pinwheelButton.isPressing());

    // Key and finger hold the button independently, and it comes up only when the last of them
    // lets go. The hold passes from finger 2 to the key and on to finger 3 without a gap.
    level.key("w", true);
    finger(TouchPhase::Ended, buttons.pinwheelButton, 2);
    EXPECT_TRUE(buttons.pinwheelButton.isPressing()) << "the key still holds it";
    finger(TouchPhase::Began, buttons.pinwheelButton, 3);
    level.key("w", false);
    EXPECT_TRUE(buttons.pinwheelButton.isPressing()) << "the finger still holds it";
    finger(TouchPhase::Ended, buttons.pinwheelButton, 3);
    EXPECT_FALSE(buttons.pinwheelButton.isPressing());
}

TEST_F(LevelControls, AKeyReleasedInAPauseLetsGoAndNoneActsUnderThePopup) {
    level.key("s", true);
    level.run(100ms);
    level.tap(*level.levelScene()->btnOption);
    level.run(1s);
    ASSERT_FALSE(level.map()->isRunning());
    // The release arrives while the popup is open and must still get through, or the hero would go
    // on diving after the pause.
    level.key("s", false);
    EXPECT_FALSE(buttons.dropDownButton.isPressing());
    // Fresh presses under the popup must do nothing, neither now nor later, which is why the glide
    // and the skill are checked once more after the map resumes.
    for (const char* key : {"w", "q"}) {
        level.key(key, true);
        level.key(key, false);
    }
    EXPECT_FALSE(skills[0].button->isPerforming());
    level.pressBack();
    level.run(1s);
    ASSERT_TRUE(level.map()->isRunning());
    EXPECT_FALSE(buttons.pinwheelButton.isPressing() || level.player().isInSkill());
}

TEST_F(LevelControls, EachButtonShowsTheKeyOrPadButtonThatPressesItWhileThoseWereUsedLast) {
    // Lists the pictures in the order dive, glide, roll, slam, with a dash for a button that shows
    // none.
    const auto caps = [&] {
        std::vector<std::string> shown;
        for (const KeyCap* cap :
             {&buttons.dropDownCap, &buttons.pinwheelCap, skills[0].cap.get(), skills[1].cap.get()})
            shown.push_back(cap->shown() ? cap->shown()->name : "-");
        return shown;
    };
    const std::vector<std::string> none(4, "-");
    // Where several keys do the same, one stands for them: dive answers to "s" and "down" but
    // shows "s".
    const std::vector<std::string> keys{"cap_key_s.png", "cap_key_w.png", "cap_key_q.png", "cap_key_e.png"};
    const std::vector<std::string> pad{"cap_pad_x.png", "cap_pad_a.png", "cap_pad_lb.png", "cap_pad_rb.png"};
    EXPECT_EQ(caps(), none) << "before anything was pressed";

    const Vec2 sky{400, 200};
    struct Step {
        const char* input;
        std::function<void()> give;
        const std::vector<std::string>& shows;
    };
    // Each holds on, as a player's hands would.
    const Step steps[] = {
        {"a steering key", [&] { level.key("d", true); }, keys},
        {"the stick", [&] { level.stick(0.5f); }, pad},
        {"a tap", [&] { level.tap(sky); }, none},
        {"the d-pad", [&] { level.padButton("dpleft", true); }, pad},
        {"a click", [&] { level.click(sky); }, none},
    };
    // Nothing is released between steps, so the "d" key is still down when the stick takes over.
    // The latest input decides, not what is being held.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.input);
        step.give();
        level.run(50ms);
        EXPECT_EQ(caps(), step.shows);
    }

    level.key("left", true);
    // The second argument hides the pinwheel button, so its slot alone turns into a dash although
    // a key was used last.
    buttons.showButtons(true, false);
    level.run(50ms);
    EXPECT_EQ(caps(), (std::vector<std::string>{keys[0], "-", keys[2], keys[3]}))
        << "a hidden button has none";
}

TEST(KeyboardTilt, TheKeysOfOtherControlsKeepTheHeldLean) {
    TestLevel level(meadow);
    level.key("d", true);
    level.run(500ms);
    ASSERT_EQ(level.player().vx, Player::vxMax);
    for (const char* key : {"q", "e"})
        for (const bool isDown : {true, false}) {
            // No time runs between the event and the check, so a lean dropped even for a moment by
            // "q" or "e" would show in the speed.
            level.key(key, isDown);
            EXPECT_EQ(level.player().vx, Player::vxMax) << key;
        }
}

} // namespace
} // namespace kipzo
