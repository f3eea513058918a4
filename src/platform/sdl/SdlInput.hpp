#pragma once

#include "engine/Input.hpp"
#include "platform/Controls.hpp"
#include "platform/sdl/Sdl.hpp"

#include <map>

namespace kipzo {

/// Turns SDL's fingers, mouse, keys, pads and accelerometer into the engine's input. The mouse is a finger;
/// the keys and the pads do what `Controls` says. Each notes its kind of input as the player uses it.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* window);

    /// `toContent` maps shares of the window, from 0 to 1, to content coordinates.
    /// True when the player asks to switch between the window and full screen.
    bool handle(const SDL_Event& event, Input& input, const Transform& toContent);

    /// Reads the sensor, the sticks and the keys as they are now.
    TiltEvent readTilt();

    /// An accelerometer, as a sensor or as the joystick that some systems make of it.
    bool hasTiltSensor() const { return accelerometer_ || tiltStick_; }

    /// For when the window stops hearing the keys and the pads.
    void releaseAll(Input& input) { controls_.releaseAll(input); }

private:
    Vec2 shareOfWindow(int x, int y) const;
    void addPad(int index);
    void removePad(SDL_JoystickID pad, Input& input);
    /// Opens the joystick if it stands for the accelerometer and there is no sensor to read instead.
    void addJoystick(int index, Input& input);
    void removeJoystick(SDL_JoystickID joystick, Input& input);
    void noteStick(const SDL_ControllerAxisEvent& motion, Input& input) const;
    float readSensor() const;

    SDL_Window* window_;
    sdl::Subsystem sensors_{SDL_INIT_SENSOR};
    sdl::Subsystem padSystem_{SDL_INIT_GAMECONTROLLER};
    sdl::Handle<SDL_Sensor, SDL_SensorClose> accelerometer_;
    sdl::Handle<SDL_Joystick, SDL_JoystickClose> tiltStick_;
    std::map<SDL_JoystickID, sdl::Handle<SDL_GameController, SDL_GameControllerClose>> pads_;
    Controls controls_;
};

} // namespace kipzo
