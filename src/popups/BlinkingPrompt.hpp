#pragma once

#include "engine/Text.hpp"

namespace kipzo {

/// A line at the bottom of the screen that asks for a tap, and blinks for as long as it exists.
class BlinkingPrompt : public Text {
public:
    enum class Start { Hidden, Shown };

    BlinkingPrompt(Engine& engine, std::string words, float fontSize, Start start);

private:
    Transition fadeTo(float goal, Millis time, Millis delay);
    Task blink();
};

} // namespace kipzo
