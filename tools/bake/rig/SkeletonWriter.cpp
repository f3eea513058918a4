/*
 * Writes one skeleton of a Rig as Spine JSON. The constructor checks the tracks and collects what
 * the skeleton's animations touch; write() then builds bones, slots, animations and skins in that
 * order. Slots and animations record in shown_ which pictures a slot shows, and the skins are
 * built from that record. Tracks become plain keys first, whether they were written as keys or as
 * a wave, and the timelines and the draw order are made from those.
 */
#include "bake/rig/Rig.hpp"
#include "engine/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace kipzo::bake {

namespace {

using Property = Rig::Property;
using Ease = Rig::Ease;
using Keys = std::vector<Rig::Key>;

constexpr int samplesPerCycle = 16;

double seconds(float millis) {
    return rounded(millis / 1000);
}

std::string frameOf(const Picture& picture) {
    return picture.name.substr(0, picture.name.rfind('.'));
}

// White with the alpha as two hex digits: 0.5 gives 127.5, rounded to 128, so `ffffff80`. The
// clamp keeps the number within two digits.
std::string colorOf(float alpha) {
    return fmt::format("ffffff{:02x}", std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

/// The heights of a Bezier's two handles, which stand at a third and two thirds of its time.
Vec2 handlesOf(Ease ease) {
    // With the handles at those times, the curve's parameter equals the time, so the heights
    // amount to simple formulas: t² for In, 2t - t² for Out, 3t² - 2t³ for Smooth, and t itself
    // for the default.
    switch (ease) {
    case Ease::Smooth: return {0, 1};
    case Ease::In: return {0, 1.0f / 3};
    case Ease::Out: return {2.0f / 3, 1};
    default: return {1.0f / 3, 2.0f / 3};
    }
}

Json curveOf(Ease ease) {
    if (ease == Ease::Step)
        return "stepped";
    return {rounded(1.0f / 3), rounded(handlesOf(ease).x), rounded(2.0f / 3), rounded(handlesOf(ease).y)};
}

// Cuts the way to a key beyond the motion's end. From 0 at 0 ms to 100 at 200 ms with Ease::In,
// the key at 100 ms has t = 0.5, progress 0.25 and value 25. The two times must differ. With
// Ease::Step the value stays that of `from`, as picture and slot do in every case.
Rig::Key keyBetween(Rig::Key from, const Rig::Key& to, float time) {
    const float t = (time - from.time) / (to.time - from.time);
    const Vec2 handles = handlesOf(to.ease);
    const float progress = 3 * (1 - t) * t * ((1 - t) * handles.x + t * handles.y) + t * t * t;
    if (to.ease != Ease::Step)
        from.value = from.value + (to.value - from.value) * progress;
    from.time = time;
    from.ease = to.ease;
    return from;
}

Keys sampled(const Rig::Wave& wave, Vec2 rest, float length) {
    // Half a cycle takes 8 steps and so 9 keys; the minimum of 1 keeps the division below valid
    // when cycles is 0.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(wave.cycles) * samplesPerCycle)));
    Keys keys;
    for (int i = 0; i <= steps; ++i) {
        const float time = length * i / steps;
        // The cycles are spread over the motion's length, so a whole number of them ends where it
        // began. With length 1000, one cycle and a lag of 250, the phase starts at -pi/2, a full
        // swing below the middle. The maximum avoids dividing by a length of 0.
        const float phase = 2 * pi * wave.cycles * (time - wave.lag) / std::max(length, 1.0f);
        keys.push_back({.time = time,
                        .value = wave.around.value_or(rest) + wave.swing * std::sin(phase),
                        .ease = Ease::Linear});
    }
    return keys;
}

/// The track's keys from time 0, where it starts at rest unless it says otherwise, to the motion's end.
Keys keysOf(const Rig::Track& track, const Rig::Key& rest, float length) {
    if (track.wave)
        return sampled(*track.wave, rest.value, length);
    Keys keys;
    if (track.keys.front().time > 0)
        keys.push_back(rest);
    for (const Rig::Key& key : track.keys) {
        if (key.time > length) {
            // There is a previous key here: either the rest key was added, or the first key is at
            // 0 and so not past the length.
            keys.push_back(keyBetween(keys.back(), key, length));
            break;
        }
        keys.push_back(key);
    }
    return keys;
}

class SkeletonWriter {
public:
    SkeletonWriter(const Rig& rig, const Rig::Skeleton& skeleton) : rig_(rig), skeleton_(skeleton) {
        for (const auto& [name, motion] : skeleton.animations) {
            for (const auto& [target, track] : motion.tracks) {
                check(target, track);
                targets_.insert(target);
            }
        }
    }

    Json write() {
        Json file{{"bones", bones()}, {"slots", slots()}};
        for (const auto& [name, motion] : skeleton_.animations) {
            file["animations"][name] = animation(motion);
            for (const Rig::Event& event : motion.events)
                file["events"][event.name] = Json::object();
        }
        // Has to come last: animation() notes pictures that only keys show, and skins built
        // earlier would lack them.
        file["skins"] = skins();
        return file;
    }

private:
    static bool isOfBone(Property property) {
        return property == Property::Move || property == Property::Rotate || property == Property::Scale;
    }

    // The name must exist, as the search result is used directly. The reader ensures this for
    // parents and the bones of slots, check() for the targets of tracks.
    const Rig::Bone& bone(const std::string& name) const {
        return *std::ranges::find(rig_.bones, name, &Rig::Bone::name);
    }
    const Rig::Slot& slot(const std::string& name) const {
        return *std::ranges::find(rig_.slots, name, &Rig::Slot::name);
    }

    void check(const Rig::Target& target, const Rig::Track& track) const {
        const auto checkSlot = [&](const std::string& name) {
            if (std::ranges::count(rig_.slots, name, &Rig::Slot::name) == 0)
                track.line.fail(fmt::format("there is no slot '{}'", name));
        };
        if (!isOfBone(target.second))
            checkSlot(target.first);
        else if (std::ranges::count(rig_.bones, target.first, &Rig::Bone::name) == 0)
            track.line.fail(fmt::format("there is no bone '{}'", target.first));
        for (const Rig::Key& key : track.keys)
            if (!key.slot.empty())
                checkSlot(key.slot);
    }

    Json offset(Vec2 drawn) const {
        return {{"x", rounded(drawn.x * rig_.imageScale)}, {"y", rounded(-drawn.y * rig_.imageScale)}};
    }

    // Positions are given in the whole drawing, but Spine wants them from the parent: a bone at
    // (130, 180) under one at (100, 200) is off by (30, -20), which at an imageScale of 1 becomes
    // x 30, y 20. Turning y over also reverses the angles. Rotation 0 and scale 1 are Spine's
    // defaults and are left out.
    Json pose(const Placement& placement, Vec2 origin) const {
        Json record = offset(placement.position - origin);
        if (placement.rotation != 0)
            record["rotation"] = rounded(-placement.rotation);
        if (placement.scale != Vec2{1, 1})
            record.update({{"scaleX", rounded(placement.scale.x)}, {"scaleY", rounded(placement.scale.y)}});
        return record;
    }

    Json bones() const {
        Json list;
        for (const auto& [name, parent, rest] : rig_.bones) {
            Json& record = list.emplace_back(Json{{"name", name}});
            if (parent.empty())
                continue;
            record["parent"] = parent;
            record.update(pose(rest, bone(parent).rest.position));
        }
        return list;
    }

    Json slots() {
        Json list = Json::array();
        for (const Rig::Slot& slot : rig_.slots) {
            Json& record = list.emplace_back(Json{{"name", slot.name}, {"bone", slot.bone}});
            if (slot.picture)
                record["attachment"] = attach(slot.name, *slot.picture);
            if (slot.alpha != 1)
                record["color"] = colorOf(slot.alpha);
            if (slot.isAdditive)
                record["additive"] = true;
        }
        return list;
    }

    /// Notes that the slot shows the picture, and gives its key in the skins.
    std::string attach(const std::string& slot, const Picture& picture) {
        shown_.emplace(slot, &picture);
        return frameOf(picture);
    }

    Json attachment(const Rig::Slot& slot, const Picture& picture) const {
        // A picture whose scale is 2 gets the factor 0.5 here. The slot's placement then applies
        // on top of where the picture was drawn.
        const Placement drawn{.position = picture.box.center(), .scale = Vec2{1, 1} * (1 / picture.scale)};
        Json record = pose(slot.placement * drawn, bone(slot.bone).rest.position);
        record["path"] = frameOf(picture);
        return record;
    }

    Json skins() const {
        Json all{{"default", Json::object()}};
        for (const auto& [name, picture] : shown_)
            all["default"][name][frameOf(*picture)] = attachment(slot(name), *picture);
        for (const auto& [skin, standIns] : rig_.skins) {
            all.emplace(skin, Json::object());
            for (const auto& [name, picture] : shown_)
                if (standIns.contains(picture))
                    all[skin][name][frameOf(*picture)] = attachment(slot(name), *standIns.at(picture));
        }
        return all;
    }

    // Move and rotate values are added to Spine's setup pose, hence 0, and scale multiplies it,
    // hence 1. Alpha and picture replace the slot's own, so they repeat it. For `Over` the empty
    // slot means the usual place.
    Rig::Key restOf(const Rig::Target& target) const {
        switch (target.second) {
        case Property::Scale: return {.value = {1, 1}};
        case Property::Alpha: return {.value = Vec2{1, 1} * slot(target.first).alpha};
        case Property::Show: return {.picture = slot(target.first).picture};
        default: return {};
        }
    }

    Json value(const Rig::Target& target, const Rig::Key& key) {
        switch (target.second) {
        case Property::Move: return offset(key.value);
        case Property::Rotate: return {{"angle", rounded(-key.value.x)}};
        case Property::Scale: return {{"x", rounded(key.value.x)}, {"y", rounded(key.value.y)}};
        case Property::Alpha: return {{"color", colorOf(key.value.x)}};
        default: return {{"name", key.picture ? Json(attach(target.first, *key.picture)) : Json()}};
        }
    }

    Json timeline(const Rig::Target& target, const Keys& keys) {
        Json list;
        for (const Rig::Key& key : keys) {
            // A Rig key says how it is reached, a Spine key how it is left, so the ease goes to
            // the entry before: for `0:0 200:30:out` the curve lands on the entry at 0. Linear is
            // Spine's default, and attachments switch at once.
            if (!list.empty() && key.ease != Ease::Linear && target.second != Property::Show)
                list.back()["curve"] = curveOf(key.ease);
            list.emplace_back(value(target, key))["time"] = seconds(key.time);
        }
        return list;
    }

    std::vector<std::string> orderAt(float time, const std::map<std::string, Keys>& lifted) const {
        std::vector<std::string> order;
        for (const Rig::Slot& slot : rig_.slots)
            order.push_back(slot.name);
        // Lifted slots move one after another. If a and b of the slots a, b, c both lie on c, a
        // moves first, giving b c a, then b, giving c b a: the later one ends up next to c.
        for (const Rig::Slot& slot : rig_.slots) {
            const auto keys = lifted.find(slot.name);
            if (keys == lifted.end())
                continue;
            // The last key at or before the time. There is one, because a lifted slot's keys start
            // at 0 and the times asked for do too.
            const std::string& below =
                std::prev(std::ranges::upper_bound(keys->second, time, {}, &Rig::Key::time))->slot;
            if (below.empty() || below == slot.name)
                continue;
            std::erase(order, slot.name);
            order.insert(std::ranges::find(order, below) + 1, slot.name);
        }
        return order;
    }

    /// Always keyed, or a slot that first shows a picture late would stay on top of all others.
    Json drawOrder(const std::map<std::string, Keys>& lifted) const {
        std::set<float> times{0};
        for (const auto& [name, keys] : lifted)
            for (const Rig::Key& key : keys)
                times.insert(key.time);
        Json list;
        for (const float time : times) {
            Json& key = list.emplace_back(Json{{"time", seconds(time)}});
            if (!lifted.empty())
                key["slots"] = orderAt(time, lifted);
        }
        return list;
    }

    Json animation(const Rig::Motion& motion) {
        const std::map<Property, const char*> timelineNames{{Property::Move, "translate"},
                                                            {Property::Rotate, "rotate"},
                                                            {Property::Scale, "scale"},
                                                            {Property::Alpha, "color"},
                                                            {Property::Show, "attachment"}};
        Json record{{"duration", seconds(motion.length)}};
        std::map<std::string, Keys> lifted;
        for (const Rig::Target& target : targets_) {
            const auto track = motion.tracks.find(target);
            const Keys keys = track == motion.tracks.end()
                                  ? Keys{restOf(target)}
                                  : keysOf(track->second, restOf(target), motion.length);
            const auto& [name, property] = target;
            if (property == Property::Over)
                lifted[name] = keys;
            else
                record[isOfBone(property) ? "bones" : "slots"][name][timelineNames.at(property)] =
                    timeline(target, keys);
        }
        record["drawOrder"] = drawOrder(lifted);

        std::vector<Rig::Event> events = motion.events;
        // Events stand in the order they were read, with those of used motions among them. The
        // stable sort keeps that order for equal times; events after the motion's end are dropped.
        std::ranges::stable_sort(events, {}, &Rig::Event::time);
        for (const Rig::Event& event : events)
            if (event.time <= motion.length)
                record["events"].push_back(
                    {{"time", seconds(event.time)}, {"name", event.name}, {"int", event.value}});
        return record;
    }

    const Rig& rig_;
    const Rig::Skeleton& skeleton_;
    /// What any of the skeleton's animations touches. Each keys all of it, so that none shows another's
    /// leftovers.
    std::set<Rig::Target> targets_;
    std::set<std::pair<std::string, const Picture*>> shown_;
};

} // namespace

std::string writeSkeleton(const Rig& rig, const Rig::Skeleton& skeleton) {
    return encodeJson(SkeletonWriter(rig, skeleton).write());
}

} // namespace kipzo::bake
