/*
 * Eases plain floats from a per-frame handler. Starting a tween turns the requested properties
 * into tracks, each a pointer with a start and an end, and stores a connection under a new id; the
 * connection's closure owns the tween. Each frame compares the engine's clock with the start time
 * and writes either eased values or, once the time is up, the exact ends. Completion, cancelling
 * and a lost target all go through the same removal by id.
 */
#include "toolkit/extras/FrameTweens.hpp"

#include "engine/Engine.hpp"
#include "toolkit/TextUtils.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

using Params = FrameTweens::Params;

struct NamedProperty {
    const char* name;
    std::optional<float> Params::*end;
    float DisplayObject::*value;
};

constexpr NamedProperty namedProperties[] = {{"x", &Params::x, &DisplayObject::x},
                                             {"y", &Params::y, &DisplayObject::y},
                                             {"xScale", &Params::xScale, &DisplayObject::xScale},
                                             {"yScale", &Params::yScale, &DisplayObject::yScale},
                                             {"alpha", &Params::alpha, &DisplayObject::alpha}};

// Building a track reads the number it points to, so the start is fixed then, and later outside
// changes do not shift the curve.
struct Track : FrameTweens::Property {
    float start = *value;
};

std::vector<Track> tracksOf(Owner& target, const Params& params) {
    std::vector<Track> tracks;
    // Null for a target that is no display object, which is accepted as long as none of the five
    // named properties is set.
    auto* object = dynamic_cast<DisplayObject*>(&target);
    for (const auto& [name, end, value] : namedProperties) {
        if (!(params.*end))
            continue;
        if (!object)
            throw Error(fmt::format("FrameTweens: Only a display object has {}", name));
        tracks.push_back({{name, &(object->*value), *(params.*end)}});
    }
    for (const auto& property : params.extraProperties)
        tracks.push_back({property});
    return tracks;
}

void printPlan(Engine& engine, Millis time, const std::vector<Track>& tracks) {
    Json params{{"time", time.count()}};
    Json records = Json::array();
    for (const Track& track : tracks) {
        params[track.name] = track.end;
        records.push_back(
            {{"name", track.name}, {"start", track.start}, {"change", track.end - track.start}});
    }
    printTable(engine, params);
    printTable(engine, records);
}

} // namespace

struct FrameTweens::Tween {
    std::string id;
    Lifetime target;
    Millis start;
    std::vector<Track> tracks;
    Params params;
    bool debug;
};

std::string FrameTweens::to(Owner& target, Params params, bool debug) {
    const Millis now = engine().now();
    // The counter separates tweens begun at the same moment, as in 1500#1 and 1500#2.
    std::string id = fmt::format("{:.0f}#{}", now.count(), ++started_);
    // Braces evaluate from left to right, so the tracks are taken from the parameters before these
    // are moved away. If tracksOf() throws, nothing has been started.
    Tween made{id, target.lifetime(), now, tracksOf(target, params), std::move(params), debug};
    if (debug) {
        engine().print("Easing to target: id={}", id);
        printPlan(engine(), made.params.time, made.tracks);
    }
    running_[id] = everyFrame([this, tween = std::move(made)](const FrameEvent&) { step(tween); });
    return id;
}

void FrameTweens::cancel(const std::string& id) {
    if (auto entry = running_.extract(id))
        entry.mapped().disconnect();
}

void FrameTweens::step(const Tween& tween) {
    // Must come before any track is used, since tracks hold raw pointers that may lead into the
    // target.
    if (!tween.target.isAlive())
        return cancel(tween.id);
    const Params& params = tween.params;
    const auto elapsed = static_cast<float>((engine().now() - tween.start).count());
    const auto duration = static_cast<float>(params.time.count());
    if (tween.debug)
        engine().print("running time={}/{}", elapsed, duration);
    if (hasCome(tween.start + params.time, engine().now()))
        return finish(tween);

    const penner::Curve curve = params.transition ? params.transition : penner::outQuad;
    Values values;
    for (const Track& track : tween.tracks) {
        // Halfway through an out-quad from 10 to 30, the change is 20 and the value 10 + 20 * 0.75
        // = 25.
        const float value = curve(elapsed, duration, track.start, track.end - track.start);
        if (!params.transition)
            engine().print("easing:{}", value);
        if (tween.debug)
            engine().print("set property:{}={}", track.name, value);
        // Two tracks of the same name both move, but the map keeps only the later one's value.
        values[track.name] = *track.value = value;
    }
    if (params.onUpdate)
        params.onUpdate(values);
}

void FrameTweens::finish(const Tween& tween) {
    if (tween.debug)
        engine().print("easing id ={} is completed", tween.id);
    // Written without the curve, so a late last frame cannot overshoot.
    for (const Track& track : tween.tracks)
        *track.value = track.end;
    cancel(tween.id);
    if (tween.params.onComplete)
        tween.params.onComplete();
}

} // namespace kipzo
