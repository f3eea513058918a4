#pragma once

#include "engine/DisplayObject.hpp"

#include <list>

namespace kipzo {

/// The small animations that screens and entities share. Each belongs to the animated object and can be
/// awaited, cancelled, or followed with `then`.
class Effect {
public:
    /// On the transitions of every `zoomInAppear`.
    static constexpr std::string_view popInTag = "effectTrans";

    static Transition zoom(DisplayObject& object, float scale, Millis time, Easing easing = easing::linear);
    static Transition fade(DisplayObject& object, float alpha, Millis time, Easing easing = easing::linear);
    static Transition rotate(DisplayObject& object, float rotation, Millis time);

    /// Goes to and fro between two pairs of scales without end, at an uneven pace. They count from the
    /// present scale. Reseeds the game's random generator.
    static Task wobble(DisplayObject& object, Vec2 stretched = {1.1f, 0.975f}, Vec2 relaxed = {1, 1.025f});

    /// Pops in from a tenth of a unit scale to the present scales, overshooting once.
    Task zoomInAppear(DisplayObject& object, Millis time = 100ms);

    /// Springs in, in four steps, to the scale that the object had at its first elastic zoom.
    Task elasticZoom(DisplayObject& object, Millis stepTime = 100ms);

    /// Jolts the object by `min` to `max` times `unit` on both axes, in whole multiples of `unit`; the last
    /// step brings it back. Reseeds the game's random generator.
    Task shake(DisplayObject& object, int steps, Millis stepTime, int min = 5, int max = 10, float unit = 1);

private:
    /// What the effects remember of an object from one time to the next.
    struct Memory {
        Ref<DisplayObject> object;
        Task currentEffect;
        std::optional<float> elasticScale;
        int lastQuadrant = 0;
    };

    Memory& memoryOf(DisplayObject& object);

    std::list<Memory> memories_;
};

} // namespace kipzo
