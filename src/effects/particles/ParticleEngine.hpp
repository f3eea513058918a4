#pragma once

#include "effects/particles/FXField.hpp"
#include "effects/particles/ParticleMaker.hpp"
#include "effects/particles/ParticlePool.hpp"

#include <fmt/core.h>

namespace kipzo {

struct ParticleEmitterParams {
    Vec2 position;
    float rotation = 0;
    /// Of the emitter's own drawing aids, not of its particles.
    bool visible = false;
    bool loop = false;
    bool autoDestroy = false;
};

struct ParticleKilled {
    Vec2 position;
    float rotation;
    float alpha;
    float scale;
    /// Units per millisecond.
    Vec2 speed;
    std::string typeName;
    int particleIndex;
    std::string emitterName;
};

/// Named emitters emit named types of particles. Its time stands still while it is frozen, as it is while the
/// app is suspended. An operation that fails prints a line and changes nothing. Listeners may call any
/// operation; the particles of a deleted type or emitter live out their lives.
class ParticleEngine : public Actor {
public:
    enum class Frozen { No, ByGame, BySystem };

    ParticleEngine(Engine& engine, FrameSource frames);
    ~ParticleEngine() override;

    /// Multiplies the weight of new particles.
    float gGravity = 0.98f;
    /// Slows or hastens motion, but not windows, delays and life spans.
    float timeScale = 1;
    Color gFXFieldColor{0, 1, 1, 1};

    /// On the stage until it is put elsewhere. Null when the name is taken.
    ParticleEmitter* CreateEmitter(const std::string& name, const ParticleEmitterParams& params = {});
    void DeleteEmitter(const std::string& name);
    void SetEmitterScale(const std::string& name, float scale);
    std::optional<float> GetEmitterScale(const std::string& name) const;
    /// Begins every window anew; refused while frozen. A one-shot emits a second's worth of each type at
    /// once.
    void StartEmitter(const std::string& name, bool oneShot = false);
    void StopEmitter(const std::string& name);

    void CreateParticleType(const std::string& name, const ParticleProperties& properties);
    void DeleteParticleType(const std::string& name);
    /// Null for an unknown name. Speeds written here take effect with `PrepareParticleSettings`.
    ParticleType* GetParticleType(const std::string& name) const { return findType(name).get(); }
    void PrepareParticleSettings(const std::string& name);

    /// Refused for an optional property that the type was made without. `label` names the property in
    /// messages.
    template <class T>
    void SetParticleProperty(const std::string& typeName, std::string_view label,
                             T ParticleProperties::*property, std::type_identity_t<T> value) {
        ParticleType* type = GetParticleType(typeName);
        if (!maySetProperty(typeName, label, type && holdsValue(type->*property)))
            return;
        type->*property = std::move(value);
        PrepareParticleSettings(typeName);
        trace("SetParticleProperty(): SET {}.{} ({}).", typeName, label, kindOf(type->*property));
    }

    /// `rate` is per second. The type is silent until the emitter's next start.
    void AttachParticleType(const std::string& emitterName, const std::string& typeName, double rate,
                            Millis duration, Millis delay = {});
    /// Stops the emitter. An empty type name detaches all.
    void DetachParticleTypes(const std::string& emitterName, const std::string& typeName = {},
                             bool keepSound = false);
    void ChangeEmissionRate(const std::string& emitterName, const std::string& typeName, double rate);

    /// One step: emits what is owed, then serves every particle.
    void Update();
    void StartAutoUpdate();
    void StopAutoUpdate() { autoUpdate_.disconnect(); }

    /// The first freeze holds until a wake-up, and the system cannot end the game's.
    void Freeze(bool bySystem = false);
    void WakeUp(bool bySystem = false);
    Frozen gSystemFrozen() const { return frozen_; }
    Millis gLostTime() const { return lostTime_; }

    /// Deletes every particle, field, type and emitter, and ends a freeze and the automatic steps.
    void CleanUp();
    void ClearParticles(const std::optional<std::string>& emitterName = {});
    void DeleteParticle(int slot) { pool_.remove(slot); }

    ParticleEmitter* GetEmitter(const std::string& name) const;
    std::optional<bool> EmitterIsActive(const std::string& name) const;
    int CountEmitters(bool activeOnly = false) const;
    /// Those that the last step served, even if they died in it.
    int CountParticles() const { return particlesRendered_; }
    int GetMaxParticles() const { return pool_.maxParticles(); }
    /// Slots count from 1. Null for an empty one; the pointer holds until the next step.
    Particle* GetParticle(int slot) { return pool_.find(slot); }
    void ListEmitters() const;

    /// Operations print what they did, and new emitters show an arrow.
    void EnableDebug(bool flag) { debug_ = flag; }
    void SetEmitterColor(Color color);

    /// Particles born while their emitter has a listener report their death, and every listener hears it.
    Signal<const ParticleKilled&> particleKilled;
    void SetEmitterListener(const std::string& name, std::function<void(const ParticleKilled&)> listener);
    /// An empty sound or target removes it.
    void SetEmitterSound(const std::string& name, EmitterSound sound);
    void SetEmitterTarget(const std::string& name, EmitterTarget target);
    /// A chain of segments, each a length and an angle from the emitter's x axis, on which particles are
    /// born.
    void DefineEmissionShape(const std::string& name, const std::vector<float>& lengthsAndAngles,
                             EmissionShapeOptions options = {});
    void DeleteEmissionShape(const std::string& name);
    void UseSpriteAPI(SpriteAPI provider);

    void CreateFXField(const std::string& name, const FXFieldParams& params);
    FXField* GetFXField(const std::string& name) const;
    void EnableFXField(const std::string& name, bool flag);
    void DeleteFXField(const std::string& name);
    void AddFXListener(const std::string& name, std::function<void(const FXEvent&)> listener);
    void RemoveFXListener(const std::string& name);

private:
    template <class T>
    static bool holdsValue(const T& value) {
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>)
            return static_cast<bool>(value);
        else
            return true;
    }

    template <class T>
    static constexpr const char* kindOf(const T&) {
        if constexpr (requires(T value) { value.has_value(); })
            return kindOf(typename T::value_type{});
        else if constexpr (std::is_same_v<T, bool>)
            return "boolean";
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, BlendMode>)
            return "string";
        else
            return std::is_scalar_v<T> || std::is_same_v<T, Millis> ? "number" : "table";
    }

    template <class... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (debug_)
            note(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void refuse(fmt::format_string<Args...> format, Args&&... args) const {
        complain(fmt::format(format, std::forward<Args>(args)...));
    }
    void note(std::string_view line) const;
    void complain(std::string_view line) const;

    /// Both complain, with the name in the line, when there is none.
    ParticleEmitter* needEmitter(const std::string& name, fmt::format_string<const std::string&> line) const;
    FXField* needField(const std::string& name, std::string_view operation) const;
    std::shared_ptr<ParticleType> findType(const std::string& name) const;
    bool maySetProperty(const std::string& typeName, std::string_view label, bool hasValue) const;

    Millis engineTime() const;
    void runEmitter(ParticleEmitter& emitter, const ParticleStep& step);
    static int takeOwed(AttachedType& attached, bool oneShot, const ParticleStep& step);
    void emit(ParticleEmitter& emitter, std::shared_ptr<ParticleType> type, int count, Millis now);
    void serve(int slot, Particle& particle, const ParticleStep& step);
    void applyFields(Particle& particle, const ParticleStep& step);
    void kill(int slot, const Particle& particle);

    ParticleMaker maker_;
    ParticlePool pool_;
    /// In the order of their making. The references of deleted ones are dropped between steps.
    std::vector<Ref<ParticleEmitter>> emitters_;
    std::vector<Ref<FXField>> fields_;
    std::vector<std::shared_ptr<ParticleType>> types_;

    std::optional<Millis> lastTime_;
    Millis lostTime_{};
    Millis suspTime_{};
    Frozen frozen_ = Frozen::No;
    bool cleanUpCalled_ = false;
    bool isStepping_ = false;
    bool debug_ = false;
    int particlesRendered_ = 0;
    int lastFieldID_ = 0;
    Color emitterColor_;
    Connection autoUpdate_;
};

} // namespace kipzo
