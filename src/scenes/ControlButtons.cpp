/*
 * Turns holds on two screen buttons into the hero's dive and pinwheel glide. Touch reaches the
 * buttons directly, while input actions are mapped by buttonFor and press the same buttons, so
 * both run the same handlers. A glide passes from the hold through a short delay to startGlide,
 * which starts the mana drain, and ends in endGlide on release or when the mana runs out. The hero
 * is looked up anew at each event, because the map can be replaced while the buttons stay.
 */
#include "scenes/ControlButtons.hpp"

#include "engine/Text.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

// Loops without end, so the caller must not wait for it. The rest height is read once and each
// return goes to that value, so the pointer does not drift: from 50 it moves to 150 and back to
// 50.
Task bounce(Group& pointer) {
    for (const float restY = pointer.y;;) {
        co_await pointer.transitionTo(
            {.y = restY + 100, .yScale = 0.8f, .time = 750ms, .easing = easing::inQuad});
        co_await pointer.transitionTo({.y = restY, .yScale = 1, .time = 500ms, .easing = easing::outQuad});
    }
}

} // namespace

// The members are built in the order of their declaration. The caps come after both buttons
// because addCap reads the button's position.
ControlButtons::ControlButtons(Game& game, const Ref<LevelMap>& currentMap, float restAlpha)
    : Group(game.engine), game_(game), currentMap_(currentMap),
      dropDownButton(addButton("drop_normal.png", {-170, 210}, restAlpha)),
      pinwheelButton(addButton("wheel_normal.png", {-90, 60}, restAlpha)), manabar(add<ManaBar>(game)),
      dropDownCap(addCap(dropDownButton, "s", "x", restAlpha)),
      pinwheelCap(addCap(pinwheelButton, "w", "a", restAlpha)) {
    dropDownButton.onHold.connect(*this, [this] { startDive(); });
    dropDownButton.released.connect(*this, [this] {
        if (hero())
            hero()->dropDown(true);
    });
    // The glide waits 150ms, and a release cancels the wait, so a short tap neither opens the
    // pinwheel nor uses mana.
    pinwheelButton.onHold.connect(*this, [this] { timerActive_ = after(150ms, [this] { startGlide(); }); });
    pinwheelButton.released.connect(*this, [this] {
        timerActive_.cancel();
        manabar.stopUsingPinwheel();
        endGlide();
    });
    manabar.outOfMana.connect(*this, [this] { endGlide(); });

    Input& input = game.engine.input;
    input.actionPressed.connect(*this, [this](Action action) {
        ActionHoldButton* button = buttonFor(action);
        if (!button || !canBeReached(*button))
            return false;
        button->pressByKey();
        return true;
    });
    // Unlike a press, a release is passed on even when the button cannot be reached: a popup may
    // have opened since the press, and the button must still be let go.
    input.actionReleased.connect(*this, [this](Action action) {
        if (ActionHoldButton* button = buttonFor(action))
            button->releaseByKey();
    });
}

ActionHoldButton* ControlButtons::buttonFor(Action action) {
    if (action == Action::Dive)
        return &dropDownButton;
    return action == Action::Glide ? &pinwheelButton : nullptr;
}

bool ControlButtons::canBeReached(const ActionHoldButton& button) const {
    // A finger could not reach it under a popup or a dialog, which pause the level.
    return button.isVisible && isVisible && currentMap_ && currentMap_->isRunning() &&
           !game_.toolkit.isTouchBlocked() && game_.toolkit.showPopup.empty();
}

ActionHoldButton& ControlButtons::addButton(std::string_view frame, Vec2 fromRightCenter, float restAlpha) {
    // Both states use the same picture. Pressed, it is told apart by the grey tint and by not
    // taking restAlpha.
    ActionHoldButton::Params looks{.normal = game_.textures.getSprite(frame),
                                   .active = game_.textures.getSprite(frame)};
    looks.normal->alpha = restAlpha;
    looks.active->tint = Color::grey(0.5f);
    auto& button = add<ActionHoldButton>(game_.toolkit, std::move(looks));
    button.setPosition(Vec2{game_.screen.visible().right, game_.screen.center().y} + fromRightCenter);
    return button;
}

KeyCap& ControlButtons::addCap(const ActionHoldButton& button, std::string_view key,
                               std::string_view padButton, float restAlpha) {
    auto& cap = add<KeyCap>(game_, button, key, padButton);
    // On the rim at the upper left, clear of the button's picture and of the screen's edge.
    cap.setPosition(button.position() + Vec2{-50, -50});
    cap.alpha = restAlpha;
    return cap;
}

void ControlButtons::showButtons(bool dropDown, bool pinwheel) {
    dropDownButton.isVisible = dropDown;
    pinwheelButton.isVisible = pinwheel;
}

Player* ControlButtons::hero() const {
    return currentMap_ ? currentMap_->player.get() : nullptr;
}

void ControlButtons::startDive() {
    if (!hero())
        return;
    game_.progress.achievements.checkAchievement(Achievement::DROPDOWN_LOVE);
    hero()->dropDown();
}

void ControlButtons::startGlide() {
    // activePinwheel comes last because it acts on the hero. If it refuses, no achievement is
    // counted and no mana is used.
    if (!pinwheelButton.isPressing() || !hero() || !hero()->activePinwheel())
        return;
    game_.progress.achievements.checkAchievement(Achievement::PINWHEEL_LOVE);
    manabar.startUsingPinwheel();
}

// Can run twice for one glide, first when the mana runs out and then on the release, and also
// after a tap that never started one.
void ControlButtons::endGlide() {
    if (hero())
        hero()->deactivePinwheel();
}

void ControlButtons::highlightPinwheelButton() {
    if (groupHighlight_)
        return;
    Group& pointer = add<Group>();
    groupHighlight_ = pointer;
    pointer.setPosition(pinwheelButton.position() - Vec2{0, 175});
    DisplayObject& arrow = pointer.insert(game_.textures.getSprite("arrow.png"));
    arrow.rotation = 90;
    // The arrow is turned by 90 degrees, so its width is now its height. At a width of 80 its y is
    // -40 and the text's is -100.
    arrow.y = -arrow.contentWidth() / 2;
    const TextStyle style{.font = screenFont,
                          .size = 24,
                          .color = Color::fromBytes(197, 67, 52),
                          .outlineWidth = 3,
                          .outlineColor = white};
    pointer.add<Text>("Press and hold", style).y = arrow.y - 60;

    bounce(pointer);
    Effect::wobble(pinwheelButton, {1.2f, 0.9f}, {0.9f, 1.2f});
    // The check comes 100ms into the hold, before the glide's own 150ms are over, so the lesson is
    // gone when the pinwheel opens. A shorter tap leaves it up.
    pinwheelButton.onHold.connect(pointer, [this, &pointer] {
        pointer.after(100ms, [this] {
            if (pinwheelButton.isPressing())
                clearHighlight();
        });
    });
}

void ControlButtons::clearHighlight() {
    if (!groupHighlight_)
        return;
    groupHighlight_->remove();
    // The wobble runs on the button and not on the pointer, so it has to be stopped here, and the
    // scale reset from wherever the wobble had got to.
    pinwheelButton.cancelTransitions();
    pinwheelButton.setScale(1);
}

} // namespace kipzo
