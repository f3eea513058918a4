/*
 * Keeps the lists of emitters, particle types and fields, finds their members by name, and runs
 * the engine's clock. Emitters and fields live on the stage, and the lists hold references that
 * turn empty when the object is removed, so lookups step over empty entries until the next
 * `Update()` drops them. Types are shared pointers, held both here and by the emitters they are
 * attached to. `Freeze()` and `WakeUp()` measure the time lost, and `engineTime()` subtracts it to
 * give the time that emitters start by. After `CleanUp()` the engine can be filled again, but
 * automatic steps must be started anew.
 */
#include "effects/particles/ParticleEngine.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

// Returns the first live object with the name, or null. Because empty references never match, the
// name of a deleted object is free again at once, even before its entry is dropped.
template <class T>
T* findNamed(const std::vector<Ref<T>>& objects, const std::string& name) {
    const auto found =
        std::ranges::find_if(objects, [&](const auto& object) { return object && object->name == name; });
    return found == objects.end() ? nullptr : found->get();
}

// Returns copies of the names, so a caller can delete the objects while it walks through the
// result, as `CleanUp()` does.
template <class T>
std::vector<std::string> namesOf(const std::vector<T>& objects) {
    std::vector<std::string> names;
    for (const T& object : objects)
        if (object)
            names.push_back(object->name);
    return names;
}

} // namespace

ParticleEngine::ParticleEngine(Engine& engine, FrameSource frames)
    : Actor(engine), maker_(engine, std::move(frames)) {
    // Passing true marks these calls as the system's, which lets `WakeUp()` leave a freeze made by
    // the game in place when the app resumes.
    engine.systemEvent.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Suspend)
            Freeze(true);
        else if (event == SystemEvent::Resume)
            WakeUp(true);
    });
}

ParticleEngine::~ParticleEngine() {
    // Tracing goes off first, so that the deletions in `CleanUp()` print no line each during
    // destruction.
    debug_ = false;
    CleanUp();
}

ParticleEmitter* ParticleEngine::CreateEmitter(const std::string& name, const ParticleEmitterParams& params) {
    if (GetEmitter(name)) {
        refuse("CreateEmitter(): EMITTER '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.", name);
        return nullptr;
    }
    // `CleanUp()` sets the lost time to zero, which makes the engine's time jump. With 5000 ms
    // lost, a clock at 20000 goes from engine time 15000 to 20000, and the next step would count
    // those 5000 ms as passed. Forgetting the last time prevents that.
    if (std::exchange(cleanUpCalled_, false))
        lastTime_.reset();

    auto& emitter = engine().stage.add<ParticleEmitter>(name);
    emitter.setPosition(params.position);
    emitter.rotation = params.rotation;
    emitter.isVisible = params.visible;
    emitter.loop = params.loop;
    emitter.autoDestroy = params.autoDestroy;
    if (debug_)
        emitter.addArrow(emitterColor_);
    // When this happens in the middle of a step, the emitter has its first turn in the next one,
    // since `Update()` fixes the number of emitters before its loop.
    emitters_.emplace_back(emitter);
    trace("CreateEmitter(): ADDED EMITTER '{}'", name);
    return &emitter;
}

void ParticleEngine::DeleteEmitter(const std::string& name) {
    if (auto* emitter = needEmitter(name, "DeleteEmitter(): COULD NOT DELETE EMITTER '{}' (NOT FOUND)")) {
        DeleteEmissionShape(name);
        // The entry in `emitters_` stays behind as an empty reference. Erasing it here would shift
        // the indexes under a step in progress.
        emitter->remove();
        trace("DeleteEmitter(): DELETED EMITTER '{}'", name);
    }
}

// Stores the scale twice: `emitterScale_` is what new particles are made with, while `setScale()`
// affects the emitter as a display object. Particles already out are not touched.
void ParticleEngine::SetEmitterScale(const std::string& name, float scale) {
    if (auto* emitter = needEmitter(name, "SetEmitterScale(): COULD NOT FIND EMITTER '{}'")) {
        emitter->emitterScale_ = scale;
        emitter->setScale(scale);
    }
}

std::optional<float> ParticleEngine::GetEmitterScale(const std::string& name) const {
    const auto* emitter = needEmitter(name, "GetEmitterScale(): COULD NOT FIND EMITTER '{}'");
    return emitter ? std::optional(emitter->emitterScale()) : std::nullopt;
}

// Refused while frozen because `engineTime()` runs on until the wake-up takes the lost time off.
// In a freeze from 10000 to 13000, an emitter started at the end would get windows based on 13000,
// although time resumes at 10000, and would begin 3000 ms late.
void ParticleEngine::StartEmitter(const std::string& name, bool oneShot) {
    if (frozen_ != Frozen::No) {
        refuse("StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!");
    } else if (auto* emitter = needEmitter(name, "StartEmitter(): EMITTER '{}' NOT FOUND!")) {
        emitter->start(engineTime(), oneShot);
        trace("StartEmitter(): EMITTER '{}' STARTED.", name);
    }
}

void ParticleEngine::StopEmitter(const std::string& name) {
    if (auto* emitter = needEmitter(name, "StopEmitter(): EMITTER '{}' NOT FOUND!")) {
        emitter->stop();
        trace("StopEmitter(): EMITTER '{}' STOPPED.", name);
    }
}

void ParticleEngine::CreateParticleType(const std::string& name, const ParticleProperties& properties) {
    if (findType(name)) {
        refuse(
            "CreateParticleType(): PARTICLE TYPE '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.",
            name);
        return;
    }
    types_.push_back(std::make_shared<ParticleType>(ParticleType{properties, name}));
    // Must follow the `push_back`, because the preparation finds the type by its name.
    PrepareParticleSettings(name);
    trace("CreateParticleType(): CREATED PARTICLE TYPE '{}'.", name);
}

// Takes the type off every emitter before dropping it from the list, so no emitter goes on
// emitting it. The local shared pointer keeps the type alive until the method returns.
void ParticleEngine::DeleteParticleType(const std::string& name) {
    const auto type = findType(name);
    if (!type) {
        refuse("DeleteEmitter(): COULD NOT DELETE PARTICLE TYPE '{}' (NOT FOUND)", name);
        return;
    }
    for (const auto& emitter : emitters_)
        if (emitter && emitter->detach(name) > 0)
            trace("DeleteParticleType(): REMOVING '{}' FROM EMITTER '{}'", name, emitter->name);
    std::erase(types_, type);
    trace("DeleteParticleType(): DELETED PARTICLE TYPE '{}'", name);
}

void ParticleEngine::PrepareParticleSettings(const std::string& name) {
    const auto type = findType(name);
    if (!type) {
        refuse("PrepareParticleSettings(): PARTICLE TYPE '{}' NOT FOUND!", name);
        return;
    }
    // Filled in only when unset, so the area seen at the first preparation stays with the type,
    // and later preparations do not follow a change of the screen.
    if (!type->drawArea)
        type->drawArea = engine().screen.visible();
    type->prepare();
}

// Helper of `SetParticleProperty()`, which passes false for `hasValue` when the type is unknown
// too. The type is therefore looked up first, to pick the right message, and returning `hasValue`
// alone covers both refusals.
bool ParticleEngine::maySetProperty(const std::string& typeName, std::string_view label,
                                    bool hasValue) const {
    if (!findType(typeName)) {
        refuse("SetParticleProperty(): COULD NOT FIND PARTICLE TYPE '{}'", typeName);
    } else if (!hasValue) {
        refuse("SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ");
        engine().print("{}", label);
    }
    return hasValue;
}

void ParticleEngine::AttachParticleType(const std::string& emitterName, const std::string& typeName,
                                        double rate, Millis duration, Millis delay) {
    auto* emitter = needEmitter(emitterName, "AddParticleType(): EMITTER '{}' NOT FOUND.");
    if (!emitter)
        return;
    const auto type = findType(typeName);
    if (!type) {
        refuse("AddParticleType(): PARTICLE TYPE '{}' NOT FOUND.", typeName);
    } else if (emitter->findAttached(typeName)) {
        refuse("AddParticleType(): PARTICLE TYPE '{}' ALREADY ATTACHED TO EMITTER '{}'.", typeName,
               emitterName);
    } else {
        // The rate is turned from seconds to milliseconds: 50 per second is stored as 0.05, which
        // owes 0.8 of a particle for a step of 16 ms. `active` keeps its default of false, so
        // nothing is owed before a start.
        emitter->types_.push_back(
            {.type = type, .emissionRate = rate / 1000, .duration = duration, .delay = delay});
        trace("AddParticleType(): ADDED PARTICLE TYPE '{}' TO EMITTER '{}'.", typeName, emitterName);
    }
}

void ParticleEngine::DetachParticleTypes(const std::string& emitterName, const std::string& typeName,
                                         bool keepSound) {
    auto* emitter = needEmitter(emitterName, "RemoveParticleType(): EMITTER '{}' NOT FOUND.");
    if (!emitter)
        return;
    // The stop comes before the sound is cleared, since clearing replaces the whole
    // `EmitterSound`, including its `autoStop` setting.
    StopEmitter(emitterName);
    if (!keepSound)
        SetEmitterSound(emitterName, {});
    // Swapping in an empty list detaches all types at once, and the size of the old list gives the
    // count for the trace.
    const auto count =
        typeName.empty() ? std::exchange(emitter->types_, {}).size() : emitter->detach(typeName);
    trace("RemoveParticleType(): REMOVED {} PARTICLE TYPE(S) FROM EMITTER '{}'.", count, emitterName);
}

// Takes effect from the next step without a restart, and the fraction already owed is kept. A type
// that is not attached is reported only in debug mode, unlike a missing emitter.
void ParticleEngine::ChangeEmissionRate(const std::string& emitterName, const std::string& typeName,
                                        double rate) {
    auto* emitter = needEmitter(emitterName, "SetEmissionRate(): EMITTER '{}' NOT FOUND.");
    if (!emitter)
        return;
    if (AttachedType* attached = emitter->findAttached(typeName))
        attached->emissionRate = rate / 1000;
    else if (debug_)
        refuse("SetEmissionRate(): PARTICLE TYPE '{}' NOT ATTACHED TO EMITTER '{}'.", typeName, emitterName);
}

// The check keeps a second call from connecting a second handler, which would run two steps in
// each frame.
void ParticleEngine::StartAutoUpdate() {
    if (!autoUpdate_.isConnected())
        autoUpdate_ = everyFrame([this](const FrameEvent&) { Update(); });
}

// A freeze during a freeze changes neither its owner nor `suspTime_`, so the whole span is counted
// once, from its first moment.
void ParticleEngine::Freeze(bool bySystem) {
    if (frozen_ != Frozen::No)
        return;
    frozen_ = bySystem ? Frozen::BySystem : Frozen::ByGame;
    suspTime_ = engine().now();
    trace("Freeze() - PARTICLE SYSTEM FROZEN.");
}

void ParticleEngine::WakeUp(bool bySystem) {
    // If the game froze the engine and the app is then suspended and resumed, the system's call
    // ends here and the engine stays frozen. A call by the game ends either kind.
    if (frozen_ == Frozen::No || (bySystem && frozen_ == Frozen::ByGame))
        return;
    frozen_ = Frozen::No;
    // A freeze from 10000 to 13000 adds 3000, so the engine's time goes on from where it stood at
    // the freeze.
    lostTime_ += engine().now() - suspTime_;
    trace("WakeUp() - PARTICLE SYSTEM RESUMED.");
}

void ParticleEngine::CleanUp() {
    StopAutoUpdate();
    ClearParticles();
    for (const std::string& name : namesOf(fields_))
        DeleteFXField(name);
    // Types go before emitters, so `DeleteParticleType()` still finds live emitters to detach
    // from.
    for (const std::string& name : namesOf(types_))
        DeleteParticleType(name);
    for (const std::string& name : namesOf(emitters_))
        DeleteEmitter(name);
    lostTime_ = {};
    frozen_ = Frozen::No;
    particlesRendered_ = 0;
    cleanUpCalled_ = true;
    trace("CleanUp(): FINISHED.");
}

// Empties the slots directly instead of going through `kill()`, so listeners get no report from
// there. Emitter names are compared by content, so the particles of a deleted emitter can still be
// cleared by its name, along with those of a new emitter that took it over.
void ParticleEngine::ClearParticles(const std::optional<std::string>& emitterName) {
    for (int slot = 1; slot <= pool_.maxParticles(); ++slot)
        if (const Particle* particle = pool_.find(slot);
            particle && (!emitterName || *particle->emitterName == emitterName))
            pool_.remove(slot);
    if (!emitterName) {
        // A step in progress still looks at its slot.
        if (isStepping_)
            pool_.lowerMaxParticles(0);
        else
            pool_.clear();
    }
    trace("ClearParticles()");
}

ParticleEmitter* ParticleEngine::GetEmitter(const std::string& name) const {
    return findNamed(emitters_, name);
}

FXField* ParticleEngine::GetFXField(const std::string& name) const {
    return findNamed(fields_, name);
}

std::optional<bool> ParticleEngine::EmitterIsActive(const std::string& name) const {
    const auto* emitter = needEmitter(name, "EmitterIsActive(): COULD NOT FIND EMITTER '{}'");
    return emitter ? std::optional(emitter->active()) : std::nullopt;
}

// Counts live references only; the size of `emitters_` may be larger until the next step drops the
// empty ones.
int ParticleEngine::CountEmitters(bool activeOnly) const {
    return static_cast<int>(std::ranges::count_if(
        emitters_, [&](const auto& emitter) { return emitter && (!activeOnly || emitter->active()); }));
}

void ParticleEngine::ListEmitters() const {
    Engine& log = engine();
    log.print("");
    log.print("{:-<27}", "");
    log.print("{} PARTICLE TYPES:", types_.size());
    for (const auto& type : types_)
        log.print("- '{}'", type->name);
    log.print("");
    log.print("{} EMITTERS:", CountEmitters());
    for (const std::string& name : namesOf(emitters_)) {
        log.print("");
        log.print("EMITTER: '{}'", name);
        for (const AttachedType& attached : GetEmitter(name)->PTypes())
            log.print("|-{}'", attached.type->name);
    }
    log.print("{:-<27}", "");
    log.print("");
}

void ParticleEngine::note(std::string_view line) const {
    engine().print("--> Particles.{}", line);
}

void ParticleEngine::complain(std::string_view line) const {
    engine().print("!!! Particles.{}", line);
}

// `line` must be a literal with room for the name, checked when it is compiled. Callers need only
// test for null, as the message is already printed, whether or not debug is on.
ParticleEmitter* ParticleEngine::needEmitter(const std::string& name,
                                             fmt::format_string<const std::string&> line) const {
    ParticleEmitter* emitter = GetEmitter(name);
    if (!emitter)
        refuse(line, name);
    return emitter;
}

// Returns a shared pointer, not a reference into `types_`, so the result stays valid when the list
// changes.
std::shared_ptr<ParticleType> ParticleEngine::findType(const std::string& name) const {
    const auto found = std::ranges::find(types_, name, &ParticleType::name);
    return found == types_.end() ? nullptr : *found;
}

// Does not stand still by itself during a freeze, since `lostTime_` grows only in `WakeUp()`.
// `Update()` and `StartEmitter()`, which use it, both check for a freeze first.
Millis ParticleEngine::engineTime() const {
    return engine().now() - lostTime_;
}

} // namespace kipzo
