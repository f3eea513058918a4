/*
 * Builds either a level's pause menu with an options panel behind it or the options alone, and
 * swaps the two panels in place. Buttons emit signals or change panels, while switches write
 * straight into the player's settings and then apply them. Whether the menu panel exists is what
 * the later steps test to tell the two kinds apart. Showing a level's menu replaces the music, and
 * hiding it puts the music back and saves the user data.
 */
#include "popups/IngamePausePopup.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/Volumes.hpp"
#include "toolkit/ToggleButton.hpp"

namespace kipzo {

namespace {

constexpr std::string_view pauseMusic = "bgm12";
constexpr Color captionOutline = Color::fromBytes(122, 22, 48);
constexpr Color switchedOffTint{0.62f, 0.62f, 0.68f};

} // namespace

IngamePausePopup::IngamePausePopup(Game& game, bool isIngame) : BoardPopup(game) {
    // Must come before the options, which look for this panel to decide whether their last button
    // says BACK or CLOSE.
    if (isIngame)
        createIngameContent();
    createOptionsContent();
    optionsContent_->isVisible = !isIngame;
    addCloseButton([this] { resume.emit(); });
    applyVolumes(game);
}

void IngamePausePopup::show(Callback onDone, bool noFade) {
    game_.sounds.playSound("u1");
    const auto startMusic = [this] {
        // The popup may be on its way out already, or back before the level's music has returned.
        if (!ingameContent_ || !showState() || playbackMusic_)
            return;
        // Read before the pause music starts. The stored name also marks that the pause music is
        // on, so a second showing cannot record that piece in place of the level's.
        playbackMusic_ = game_.sounds.lastingMusic();
        game_.sounds.playBackgroundMusic(pauseMusic, true);
    };
    BoardPopup::show(inTurn(startMusic, std::move(onDone)), noFade);
}

void IngamePausePopup::hide(Callback onDone, bool noFade) {
    const auto leave = [this] {
        // The name is emptied as it is taken, so the next showing records afresh. With the options
        // alone nothing was stored, and the music is left as it is.
        if (const auto music = std::exchange(playbackMusic_, std::nullopt))
            game_.sounds.playBackgroundMusic(*music, true);
        game_.userData.saveData();
    };
    BoardPopup::hide(inTurn(leave, std::move(onDone)), noFade);
}

// Needs both panels, so it is only for a popup built as a level's menu. The old panel leaves from
// 0 to 150 ms and the new one enters from 100 to about 200 ms, so they overlap by some 50 ms.
Task IngamePausePopup::showContent(Panel panel) {
    Group& leaving = panel == Panel::Options ? *ingameContent_ : *optionsContent_;
    Group& coming = panel == Panel::Options ? *optionsContent_ : *ingameContent_;
    toolkit().setDisableTouch(true, "switch panel");
    leaving.transitionTo({.scale = 1.3f, .alpha = 0, .time = 150ms, .easing = easing::outQuad})
        .then([&leaving] {
            // Restored once the panel has faded out, because its next entrance runs from the given
            // scale and alpha to whatever values the panel then has.
            leaving.setScale(1);
            leaving.alpha = 1;
            leaving.isVisible = false;
        });
    co_await wait(100ms);
    coming.isVisible = true;
    co_await coming.transitionFrom({.scale = 1.2f, .alpha = 0, .time = 100ms, .easing = easing::inQuad});
    toolkit().setDisableTouch(false, "switch panel");
}

Gui& IngamePausePopup::addPanel(std::string_view layoutName, std::string_view file) {
    // The layout hangs in a group of its own, which zooms about the panel's middle.
    auto& pivot = gui_.add<Group>();
    pivot.setPosition(gui_.rect("contentHolder").center());
    Gui& panel = pivot.insert(loadLayout(game_, layoutName, file));
    // Brings the middle of the holder onto the pivot's origin. A middle at (200, 150) puts the
    // layout at (-200, -150).
    panel.setPosition(-panel.rect("contentHolder").center());
    return panel;
}

void IngamePausePopup::createIngameContent() {
    Gui& panel = addPanel("ingamePopupContent", "ingamePausePopupContent");
    // The parent is the pivot group, which is what the change of panels zooms and hides.
    ingameContent_ = panel.parent();
    addButton(panel, "btnMap", "MAP", "u20", [this] { showMap.emit(); });
    addButton(panel, "btnGuide", "HELP", "m2", [this] { showHelp.emit(); });
    addButton(panel, "btnOption", "OPTIONS", "u2", [this] { showContent(Panel::Options); });
    addButton(panel, "btnMainMenu", "MAIN MENU", "u7", [this] {
        game_.progress.analytics.sendEvent("Quit to Mainmenu", game_.userData.getCurrentMap());
        mainmenu.emit();
    });
}

void IngamePausePopup::createOptionsContent() {
    Gui& panel = addPanel("optionsContent", "optionsPopupContent");
    optionsContent_ = panel.parent();
    addSwitch(panel, "Music", &PlayerSettings::bgm, "u4", [this] { applyVolumes(game_); });
    addSwitch(panel, "Sfx", &PlayerSettings::sfx, "u3", [this] { applyVolumes(game_); });
    addSwitch(panel, "Snow", &PlayerSettings::activeSnow, "",
              [this] { game_.snowSwitched.emit(game_.userData.getData().setting.activeSnow); });
    if (ingameContent_)
        addButton(panel, "btnResume", "BACK", "u6", [this] { showContent(Panel::Ingame); });
    else
        addButton(panel, "btnResume", "CLOSE", "u6", [this] { hide(); });
}

DisplayObjectPtr IngamePausePopup::newFace(std::string_view frameName, std::string caption) const {
    auto face = std::make_unique<Group>(engine());
    // The caption is sized from the picture, so a face 50 units high gets letters of size 30.
    const Image& image = face->insert(game_.textures.getSprite(frameName));
    // The picture's lower lip is not part of the surface that is written on.
    face->add<Text>(std::move(caption), outlinedStyle(0.6f * image.height(), captionOutline)).y = -3;
    return face;
}

// The press handler keeps the sound's name as a view, so it must be a literal or other text that
// outlives the button.
void IngamePausePopup::addButton(Gui& panel, std::string_view place, std::string caption,
                                 std::string_view sound, Callback action) {
    Button& button = panel.insert(newZoomButton(game_, newFace("popup_big_button.png", std::move(caption))));
    button.name = place;
    button.setPosition(panel.point(place));
    button.performAction.connect(*this, [this, sound, action] {
        if (!takesChoices())
            return;
        game_.sounds.playSound(sound);
        action();
    });
}

// The subject names both places in the layout: "Music" uses "labelMusic" and "btnMusic". The
// member pointer picks the setting, so one method serves every switch.
void IngamePausePopup::addSwitch(Gui& panel, std::string_view subject, bool PlayerSettings::*setting,
                                 std::string_view sound, Callback apply) {
    auto& label =
        panel.add<Text>(std::string(subject), TextStyle{.font = screenFont, .size = 30, .color = inkColor});
    label.anchorX = 0;
    label.setPosition(panel.point(fmt::format("label{}", subject)));

    auto& button = panel.add<ToggleButton>(
        toolkit(), ToggleButton::Params{.active = newFace("popup_small_button.png", "ON"),
                                        .inactive = newFace("popup_small_button.png", "OFF")});
    button.state("inactive").tint = switchedOffTint;
    button.name = fmt::format("btn{}", subject);
    button.setPosition(panel.point(button.name));
    // Set before the handler is connected, so that displaying the stored value cannot play the
    // sound or apply the setting.
    button.setState(game_.userData.getData().setting.*setting);
    button.toggle.connect(*this, [this, setting, sound, apply](bool isOn) {
        game_.sounds.playSound(sound);
        // Written before the callback, since the snow switch reads the new value from the record.
        game_.userData.getData().setting.*setting = isOn;
        apply();
    });
}

} // namespace kipzo
