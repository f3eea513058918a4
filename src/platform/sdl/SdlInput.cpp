/*
 * Translates SDL's events into touches, kinds of input and calls on the controls, and works out
 * the tilt on request. Events pass through one switch; pads are opened and closed as they come and
 * go, and a button counts only while its pad is open. Buttons and keys act as their events arrive,
 * whereas the sticks' positions and the sensor are polled for each reading. A sensor opened at the
 * start is preferred to a joystick that stands for it.
 */
#include "platform/sdl/SdlInput.hpp"

#include "platform/Stick.hpp"

#include <cmath>
#include <string_view>

namespace kipzo {

namespace {

constexpr TouchId mouseId = -1;
// The axis reaches down to -32768, so a full push to the left comes out slightly past -1.
constexpr float stickTravel = SDL_JOYSTICK_AXIS_MAX;

/// The joystick that SDL makes of a phone's accelerometer, where the sensor cannot be read.
bool isAccelerometer(int joystickIndex) {
    const char* name = SDL_JoystickNameForIndex(joystickIndex);
    return name && std::string_view(name).find("Accelerometer") != std::string_view::npos;
}

} // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) {
    // With these two off, SDL makes no mouse events of touches and no touches of the mouse, so one
    // press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    for (int i = 0; sensors_.isUp() && !accelerometer_ && i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            accelerometer_.reset(SDL_SensorOpen(i));
}

bool SdlInput::handle(const SDL_Event& event, Input& input, const Transform& toContent) {
    const auto finger = [&](TouchPhase phase) {
        // A finger's position comes as shares of the window already, unlike the mouse's, which is
        // in window coordinates.
        input.sendTouch(phase, static_cast<TouchId>(event.tfinger.fingerId),
                        toContent.apply(Vec2{event.tfinger.x, event.tfinger.y}));
    };
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        input.sendTouch(phase, mouseId, toContent.apply(shareOfWindow(x, y)));
    };
    switch (event.type) {
    case SDL_FINGERDOWN:
        input.noteInput(InputKind::Touch);
        finger(TouchPhase::Began);
        break;
    case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
    case SDL_FINGERUP: finger(TouchPhase::Ended); break;
    case SDL_MOUSEMOTION: mouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.noteInput(InputKind::Mouse);
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.type == SDL_KEYDOWN)
            input.noteInput(InputKind::Keyboard);
        // Repeats of a held key are dropped, so that it counts as pressed once. This is the only
        // case that can return true.
        return !event.key.repeat &&
               controls_.key(event.key.keysym.sym, event.key.state == SDL_PRESSED, input);
    // A device is added under its index but removed under its instance id, which is what the pads
    // are kept by.
    case SDL_CONTROLLERDEVICEADDED: addPad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: removePad(event.cdevice.which, input); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (!pads_.contains(event.cbutton.which))
            break;
        if (event.type == SDL_CONTROLLERBUTTONDOWN)
            input.noteInput(InputKind::Pad);
        controls_.padButton(event.cbutton.which, static_cast<SDL_GameControllerButton>(event.cbutton.button),
                            event.cbutton.state == SDL_PRESSED, input);
        break;
    case SDL_CONTROLLERAXISMOTION: noteStick(event.caxis, input); break;
    case SDL_JOYDEVICEADDED: addJoystick(event.jdevice.which, input); break;
    case SDL_JOYDEVICEREMOVED: removeJoystick(event.jdevice.which, input); break;
    default: break;
    }
    return false;
}

TiltEvent SdlInput::readTilt() {
    // A stick held still sends no events, so its position is read here; half a push, 16384, is
    // about 0.5.
    for (const auto& [id, pad] : pads_)
        controls_.stick(id, SDL_GameControllerGetAxis(pad.get(), SDL_CONTROLLER_AXIS_LEFTX) / stickTravel);
    return controls_.tilt(hasTiltSensor() ? std::optional(readSensor()) : std::nullopt);
}

Vec2 SdlInput::shareOfWindow(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width),
            static_cast<float>(y) / static_cast<float>(height)};
}

void SdlInput::addPad(int index) {
    // Opening an open pad again returns the same pointer and raises SDL's count; reset then closes
    // the earlier hold, so one remains.
    if (SDL_GameController* pad = SDL_GameControllerOpen(index))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))].reset(pad);
}

void SdlInput::removePad(SDL_JoystickID pad, Input& input) {
    if (pads_.erase(pad) > 0)
        controls_.removePad(pad, input);
}

void SdlInput::addJoystick(int index, Input& input) {
    if (accelerometer_ || tiltStick_ || !isAccelerometer(index))
        return;
    tiltStick_.reset(SDL_JoystickOpen(index));
    // Opening may fail, so this reports what there is rather than simply true.
    input.setTiltSensor(hasTiltSensor());
}

void SdlInput::removeJoystick(SDL_JoystickID joystick, Input& input) {
    if (tiltStick_ && SDL_JoystickInstanceID(tiltStick_.get()) == joystick)
        tiltStick_.reset();
    input.setTiltSensor(hasTiltSensor());
}

void SdlInput::noteStick(const SDL_ControllerAxisEvent& motion, Input& input) const {
    const bool isLeftStick =
        motion.axis == SDL_CONTROLLER_AXIS_LEFTX || motion.axis == SDL_CONTROLLER_AXIS_LEFTY;
    // A resting stick that drifts within the dead zone must not pass for a player using the pad.
    if (pads_.contains(motion.which) && isLeftStick && std::abs(motion.value / stickTravel) > stickDeadZone)
        input.noteInput(InputKind::Pad);
}

// Gives the tilt in units of gravity. Call it only when hasTiltSensor() holds, as readTilt does.
float SdlInput::readSensor() const {
    std::array<float, 3> acceleration{};
    if (accelerometer_)
        SDL_SensorGetData(accelerometer_.get(), acceleration.data(), 3);
    else
        acceleration[1] = SDL_JoystickGetAxis(tiltStick_.get(), 1) / stickTravel * SDL_STANDARD_GRAVITY;
    // The sensor's y runs to the top of the upright device, which is on the left unless it is held the other
    // way up.
    const bool isFlipped =
        SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_)) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    // An acceleration of 4.9 along y gives about -0.5, or 0.5 when flipped.
    return acceleration[1] / SDL_STANDARD_GRAVITY * (isFlipped ? 1.f : -1.f);
}

} // namespace kipzo
