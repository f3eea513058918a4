/*
 * Translates keyboard and gamepad input into key events, level actions and a tilt. key() and
 * padButton() send events and actions on at once, while steering is only stored: steer() keeps the
 * held controls of each side, stick() the positions, and tilt() works out the lean when asked.
 * Since held controls are remembered, removePad() and releaseAll() must clear them when their
 * release will not be heard.
 */
#include "platform/Controls.hpp"

#include "platform/Stick.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace kipzo {

namespace {

/// A hand is never quite level. Leaving the last lean at a trace keeps the hero facing the way it went.
constexpr float restingLean = 1e-6f;

using enum Action;

std::vector<Action> actionsOfKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_s:
    case SDLK_DOWN: return {Dive};
    case SDLK_w:
    case SDLK_UP: return {Glide};
    // While a dialog is up it takes the space bar, which otherwise glides.
    case SDLK_SPACE: return {Confirm, Glide};
    case SDLK_q:
    case SDLK_z: return {Skill1};
    case SDLK_e:
    case SDLK_x: return {Skill2};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return {Confirm};
    default: return {};
    }
}

std::vector<Action> actionsOfButton(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_X: return {Dive};
    case SDL_CONTROLLER_BUTTON_A: return {Confirm, Glide};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {Skill1};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return {Skill2};
    default: return {};
    }
}

float sideOfKey(SDL_Keycode key) {
    if (key == SDLK_a || key == SDLK_LEFT)
        return -1;
    return key == SDLK_d || key == SDLK_RIGHT ? 1 : 0;
}

float sideOfButton(SDL_GameControllerButton button) {
    if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT)
        return -1;
    return button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? 1 : 0;
}

void sendBack(bool isDown, Input& input) {
    input.key.emit({.keyName = KeyEvent::back, .phase = isDown ? KeyPhase::Down : KeyPhase::Up});
}

void sendAction(ActionSource source, const std::vector<Action>& actions, bool isDown, Input& input) {
    // Controls without an action send neither a press nor a release. A release names only its
    // source, so one control lets go of whatever it pressed.
    if (actions.empty())
        return;
    if (isDown)
        input.pressAction(source, actions);
    else
        input.releaseAction(source);
}

} // namespace

bool Controls::key(SDL_Keycode key, bool isDown, Input& input) {
    const ActionSource source{.control = key};
    // Both Alt keys are tracked separately, so letting go of one does not hide that the other is
    // still down.
    if (key == SDLK_LALT || key == SDLK_RALT) {
        if (isDown)
            alts_.insert(key);
        else
            alts_.erase(key);
    }
    steer(source, sideOfKey(key), isDown);

    std::string name = key == SDLK_ESCAPE || key == SDLK_AC_BACK ? KeyEvent::back : SDL_GetKeyName(key);
    // Taken as unsigned char because std::tolower is undefined for negative values, which the
    // bytes of a non-ASCII key name can be.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // SDL's codes for letters are those of the lower case, while listeners get the upper case: d
    // is 100 and becomes 100 - 97 + 65 = 68. Other keys pass unchanged.
    input.key.emit({.keyName = name,
                    .phase = isDown ? KeyPhase::Down : KeyPhase::Up,
                    .nativeKeyCode = key >= SDLK_a && key <= SDLK_z ? key - SDLK_a + 'A' : key});

    // Enter confirms on its own but switches the screen with Alt held. The release of a switching
    // key is kept from the actions too, yet only its press returns true.
    const bool isSwitch = key == SDLK_F11 || (key == SDLK_RETURN && !alts_.empty());
    if (!isSwitch)
        sendAction(source, actionsOfKey(key), isDown, input);
    return isSwitch && isDown;
}

void Controls::padButton(int pad, SDL_GameControllerButton button, bool isDown, Input& input) {
    const ActionSource source{.device = deviceOf(pad), .control = button};
    steer(source, sideOfButton(button), isDown);
    if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_START)
        sendBack(isDown, input);
    sendAction(source, actionsOfButton(button), isDown, input);
}

void Controls::stick(int pad, float x) {
    sticks_[pad] = std::clamp(x, -1.f, 1.f);
}

void Controls::removePad(int pad, Input& input) {
    sticks_.erase(pad);
    const auto isOfPad = [&](const ActionSource& source) { return source.device == deviceOf(pad); };
    std::erase_if(left_, isOfPad);
    std::erase_if(right_, isOfPad);
    input.releaseActions(deviceOf(pad));
}

void Controls::releaseAll(Input& input) {
    left_.clear();
    right_.clear();
    alts_.clear();
    // The positions go to zero but lastSide_ stays, so the hero does not turn round when the
    // window loses the keys.
    for (auto& [pad, x] : sticks_)
        x = 0;
    input.releaseActions();
}

TiltEvent Controls::tilt(std::optional<float> sensor) {
    float x = 0;
    // With several pads the stick that leans furthest counts, whichever way it leans.
    for (const auto& [pad, position] : sticks_)
        if (std::abs(position) > std::abs(x))
            x = position;
    if (std::abs(x) > stickDeadZone) {
        lastSide_ = x < 0 ? -1 : 1;
        // Measured from the edge of the dead zone, so the lean starts at 0 there instead of
        // jumping, and stays at 1 from fullStick on.
        const float lean = std::min((std::abs(x) - stickDeadZone) / (fullStick - stickDeadZone), 1.f);
        return {.yRaw = -lastSide_ * lean * fullTilt};
    }

    const bool isLeft = !left_.empty();
    const bool isRight = !right_.empty();
    // With one side held, that side counts. If right is pressed while left is held, lastSide_ is
    // already right; letting go of right leaves left alone and the lean goes back.
    if (isLeft != isRight)
        lastSide_ = isLeft ? -1 : 1;
    if (isLeft || isRight)
        return {.yRaw = -lastSide_};
    // A lean to the right is negative in yRaw. Without a sensor, a last side of 1 gives -0.000001.
    return {.yRaw = sensor.value_or(-lastSide_ * restingLean)};
}

void Controls::steer(ActionSource source, float side, bool isDown) {
    if (side == 0)
        return;
    // Sets of sources rather than flags: with A and the left arrow both down, releasing one still
    // leaves the side held, and a repeated press adds nothing.
    std::set<ActionSource>& held = side < 0 ? left_ : right_;
    if (!isDown) {
        held.erase(source);
        return;
    }
    held.insert(source);
    lastSide_ = side;
}

} // namespace kipzo
