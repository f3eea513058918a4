#pragma once

#include "engine/Input.hpp"

#include <SDL.h>

#include <set>

namespace kipzo {

/// What the keys and the pads do, the same in the window and in the playtest. Each stands for something a
/// player already has: a finger on a level control or a dialog, the back key, or the tilt.
class Controls {
public:
    /// Sends the key on as a key event, and as the action it stands for. True when it asks to switch between
    /// the window and full screen.
    bool key(SDL_Keycode key, bool isDown, Input& input);
    /// Pads are told apart by SDL's instance number.
    void padButton(int pad, SDL_GameControllerButton button, bool isDown, Input& input);
    /// The left stick, from -1 (left) to 1.
    void stick(int pad, float x);
    /// Lets go of whatever that pad held.
    void removePad(int pad, Input& input);
    /// Lets go of everything, for when the keys can no longer be heard.
    void releaseAll(Input& input);

    /// The lean of the stick while it is out of its dead zone, else of the steering keys, else the sensor's.
    /// Without a sensor, the last lean is left at a trace.
    TiltEvent tilt(std::optional<float> sensor);

private:
    /// A pad and its controls, from the keyboard's.
    static int deviceOf(int pad) { return pad + 1; }
    void steer(ActionSource source, float side, bool isDown);

    std::set<ActionSource> left_;
    std::set<ActionSource> right_;
    std::map<int, float> sticks_;
    std::set<SDL_Keycode> alts_;
    /// -1 or 1: the side of the latest steering key, which wins while both are held.
    float lastSide_ = 1;
};

} // namespace kipzo
