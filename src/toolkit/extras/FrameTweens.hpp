#pragma once

#include "engine/Actor.hpp"
#include "toolkit/extras/Penner.hpp"

#include <map>
#include <string>

namespace kipzo {

/// Moves numbers by the clock on the per-frame event. Unlike the engine's transitions, these run on while a
/// level is paused.
class FrameTweens : public Actor {
public:
    using Values = std::map<std::string, float>;

    struct Property {
        std::string name;
        /// Must last as long as the tween's target.
        float* value;
        float end;
    };

    struct Params {
        /// These five need a display object as the target.
        std::optional<float> x;
        std::optional<float> y;
        std::optional<float> xScale;
        std::optional<float> yScale;
        std::optional<float> alpha;
        std::vector<Property> extraProperties;
        Millis time = 500ms;
        /// By default out-quad, with every value printed.
        penner::Curve transition = nullptr;
        /// After every step but the last, with the values just set.
        std::function<void(const Values&)> onUpdate;
        Callback onComplete;
    };

    using Actor::Actor;

    /// Starts a tween, which ends silently if its target goes, and gives its unique id. `debug` prints every
    /// step.
    std::string to(Owner& target, Params params, bool debug = false);
    /// Leaves the values as they are. An unknown id does nothing.
    void cancel(const std::string& id);

private:
    struct Tween;
    void step(const Tween& tween);
    void finish(const Tween& tween);

    std::map<std::string, Connection> running_;
    int started_ = 0;
};

} // namespace kipzo
