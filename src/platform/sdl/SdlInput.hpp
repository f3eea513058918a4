#pragma once

#include "engine/Input.hpp"
#include "platform/sdl/Sdl.hpp"

namespace kipzo {

/// Turns SDL's fingers, mouse, keys and accelerometer into the engine's input. The mouse is a finger, Escape
/// is the back key, and held A, D and arrow keys tilt.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* window);

    /// `toContent` maps shares of the window, from 0 to 1, to content coordinates.
    void handle(const SDL_Event& event, Input& input, const Transform& toContent);

    /// Reads the sensor and the keys as they are now.
    TiltEvent readTilt();

private:
    Vec2 shareOfWindow(int x, int y) const;
    void handleKey(const SDL_KeyboardEvent& event, Input& input);
    float readSensor() const;

    SDL_Window* window_;
    sdl::Subsystem sensors_{SDL_INIT_SENSOR};
    sdl::Handle<SDL_Sensor, SDL_SensorClose> accelerometer_;
    /// -1 or 1: the side of the latest steering key, which wins while both are held.
    float lastSide_ = 1;
};

} // namespace kipzo
