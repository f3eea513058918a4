#pragma once

#include "engine/Emitter.hpp"
#include "engine/Group.hpp"

#include <map>

namespace kipzo {

enum class EmitterKind { ENEMY_DIE = 1, ENEMY_HIT, PORTAL_OPEN, PORTAL_CLOSE, ROLL_SKILL };

/// Ready-made effects of the engine's built-in emitter.
class EmittersComponent {
public:
    /// Reads the emitter files. Throws for a broken one; a missing one fails only when its kind is used.
    explicit EmittersComponent(Engine& engine);

    Ref<Group> currentEffect;

    /// Makes `currentEffect` on the stage, for the caller to insert where effects belong.
    Group& createNewEffect();
    /// Removes `currentEffect` with its effects, and ends a pause.
    void cleanUp();

    /// The effect removes itself, on a tracked timer, once its last particle can have died. This and `pause`
    /// throw before `createNewEffect`.
    Emitter& createEmitter(EmitterKind kind, Vec2 position);
    void pause();
    void resume();

    /// For effects that are made from now on.
    void setEffectScale(float scale) { scaleFactor_ = scale; }

private:
    Group& group() const;
    void tellAll(std::string_view verb, void (Emitter::*operation)()) const;

    Engine& engine_;
    std::map<EmitterKind, EmitterParams> params_;
    float scaleFactor_ = 1;
    bool isPausing_ = false;
};

} // namespace kipzo
