/*
 * Turns the JSON text of a skeleton into SkeletonData, with names resolved to indices.
 * readSkeleton parses the text and lets a Reader fill the data in one fixed order: bones,
 * constraints, slots, skins, the slots' setup attachments, events and animations. Later steps look
 * up names that earlier ones have added, so the order cannot be changed freely. The helpers throw
 * on missing, mistyped or contradictory input, and readSkeleton turns what they throw into one
 * Error that names the file.
 */
#include "engine/skeleton/SkeletonReader.hpp"

#include "engine/Error.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <numeric>

namespace kipzo::skeleton {

namespace {

using Json = nlohmann::json;

/// Null, which iterates as empty, for a member that is left out.
const Json& member(const Json& object, const char* key) {
    // Static, because the function returns a reference to it.
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::string textOf(const Json& object, const char* key) {
    return object.at(key).get<std::string>();
}

float numberOf(const Json& object, const char* key, float fallback = 0) {
    const float number = object.value(key, fallback);
    // A number too large for a float, such as 1e39, has become infinite by now.
    if (!std::isfinite(number))
        throw Error(fmt::format("\"{}\" is out of range", key));
    return number;
}

Vec2 positionOf(const Json& object) {
    return {numberOf(object, "x"), numberOf(object, "y")};
}

Vec2 scaleOf(const Json& object) {
    return {numberOf(object, "scaleX", 1), numberOf(object, "scaleY", 1)};
}

Color colorOf(const Json& object) {
    const std::string hex = object.value("color", "ffffffff");
    const char* end = hex.data() + hex.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no digit, so an end short of the string
    // betrays a bad one; the length test keeps out shorter and longer forms.
    if (hex.size() != 8 || std::from_chars(hex.data(), end, bits, 16).ptr != end)
        throw Error(fmt::format("the colour \"{}\" is not eight hexadecimal digits", hex));
    // The first two digits give the first component: "ff800000" becomes 1, about 0.502, 0 and 0.
    const auto level = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {level(24), level(16), level(8), level(0)};
}

Curve curveOf(const Json& key) {
    const Json& curve = member(key, "curve");
    if (curve.is_null() || curve == "linear")
        return {};
    if (curve == "stepped")
        return Curve::stepped();
    if (!curve.is_array() || curve.size() != 4)
        throw Error("a curve must be \"linear\", \"stepped\" or four numbers");
    const auto handles = curve.get<std::array<float, 4>>();
    return Curve::bezier({handles[0], handles[1]}, {handles[2], handles[3]});
}

template <class Named>
int indexOf(const std::vector<Named>& items, std::string_view name, std::string_view kind) {
    const Named* item = findNamed(items, name);
    if (!item)
        throw Error(fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<int>(item - items.data());
}

template <class Named>
void addUnique(std::vector<Named>& items, Named item, std::string_view kind) {
    // Lookups by name stop at the first match, so a second item of the name could never be found.
    if (findNamed(items, item.name))
        throw Error(fmt::format("there are two {}s \"{}\"", kind, item.name));
    items.push_back(std::move(item));
}

Attachment readAttachment(const std::string& key, const Json& entry) {
    // The key only serves as the picture's name if the entry gives neither "path" nor "name";
    // "path" wins over both.
    Attachment attachment{.name = entry.value("path", entry.value("name", key)),
                          .position = positionOf(entry),
                          .rotation = numberOf(entry, "rotation"),
                          .scale = scaleOf(entry)};
    const std::string type = entry.value("type", "region");
    if (type == "region")
        return attachment;
    if (type != "boundingbox")
        throw Error(fmt::format("the attachment \"{}\" has the unknown type \"{}\"", key, type));
    attachment.type = Attachment::Type::BoundingBox;
    const Json& numbers = entry.at("vertices");
    // Two numbers make one vertex; with an odd count, at(i + 1) throws on the last.
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        attachment.vertices.push_back({numbers.at(i).get<float>(), numbers.at(i + 1).get<float>()});
    return attachment;
}

Event readEvent(const Json& entry, const Event& defaults) {
    // Serves twice: for an event's definition, with blank defaults, and for its keys, which
    // inherit what they leave out from the definition.
    return {defaults.name, entry.value("int", defaults.intValue),
            numberOf(entry, "float", defaults.floatValue), entry.value("string", defaults.stringValue)};
}

/// Lengthens the animation to hold the keys.
template <class ReadValue>
auto readKeys(const Json& entries, Animation& animation, ReadValue readValue) {
    std::vector<Key<decltype(readValue(entries))>> keys;
    keys.reserve(entries.size());
    for (const Json& entry : entries) {
        const float time = numberOf(entry, "time");
        // Times may repeat but not go back, and the first may not be negative.
        if (time < (keys.empty() ? 0 : keys.back().time))
            throw Error(
                fmt::format("the animation \"{}\" has a key out of order at {}", animation.name, time));
        keys.push_back({time, readValue(entry), curveOf(entry)});
        // A given duration of 1 grows to 1.5 if a key lies at 1.5.
        animation.duration = std::max(animation.duration, time);
    }
    return keys;
}

template <class Value, class ReadValue>
void addTimeline(Animation& animation, std::vector<Timeline<Value>>& timelines, int target,
                 const Json& entries, ReadValue readValue) {
    // A track without keys adds no timeline, so each timeline added here has at least one key.
    if (!entries.empty())
        timelines.push_back({target, readKeys(entries, animation, readValue)});
}

class Reader {
public:
    explicit Reader(SkeletonData& data) : data_(data) {}

    void read(const Json& document) {
        readBones(document.at("bones"));
        for (const Json& entry : member(document, "ik"))
            data_.constraints.push_back(readConstraint(entry));
        readSlots(member(document, "slots"));
        readSkins(member(document, "skins"));
        // A second pass over the slots, as the attachment names are known only once the skins have
        // been read.
        for (const Json& entry : member(document, "slots")) {
            const int slot = slotNamed(textOf(entry, "name"));
            data_.slots[slot].attachmentKey = attachmentKey(slot, member(entry, "attachment"));
        }
        for (const auto& [name, entry] : member(document, "events").items())
            events_.push_back(readEvent(entry, {.name = name}));
        for (const auto& [name, entry] : member(document, "animations").items())
            data_.animations.push_back(readAnimation(name, entry));
    }

private:
    int boneNamed(std::string_view name) const { return indexOf(data_.bones, name, "bone"); }
    int slotNamed(std::string_view name) const { return indexOf(data_.slots, name, "slot"); }

    void readBones(const Json& entries) {
        std::vector<const Json*> waiting;
        for (const Json& entry : entries)
            waiting.push_back(&entry);
        // Each round adds the bones whose parent is already there, which puts parents before
        // children however the file orders them. From hand, arm, root the first round takes root,
        // the second arm, the third hand.
        while (!waiting.empty()) {
            std::vector<const Json*> orphans;
            for (const Json* entry : waiting)
                if (!addBone(*entry))
                    orphans.push_back(entry);
            if (orphans.size() == waiting.size())
                throw Error(fmt::format("the parent \"{}\" of the bone \"{}\" is missing or hangs on a cycle",
                                        textOf(*orphans[0], "parent"), textOf(*orphans[0], "name")));
            waiting = std::move(orphans);
        }
    }

    /// False while the bone's parent has not been added.
    bool addBone(const Json& entry) {
        const bool hasParent = entry.contains("parent");
        if (hasParent && !findNamed(data_.bones, textOf(entry, "parent")))
            return false;
        BoneData bone{.name = textOf(entry, "name"),
                      .parent = hasParent ? boneNamed(textOf(entry, "parent")) : none,
                      .length = numberOf(entry, "length"),
                      .setup = {positionOf(entry), numberOf(entry, "rotation"), scaleOf(entry),
                                entry.value("flipX", false), entry.value("flipY", false)}};
        addUnique(data_.bones, std::move(bone), "bone");
        return true;
    }

    IkConstraint readConstraint(const Json& entry) const {
        const auto bones = entry.at("bones").get<std::vector<std::string>>();
        // The order counts: the second bone must hang directly on the first, since Skeleton::solve
        // takes its position as the joint between them.
        if (bones.empty() || bones.size() > 2 ||
            (bones.size() == 2 && data_.bones[boneNamed(bones[1])].parent != boneNamed(bones[0])))
            throw Error("an IK constraint takes one bone, or a bone and its child");
        return {.bone = boneNamed(bones[0]),
                .child = bones.size() == 2 ? boneNamed(bones[1]) : none,
                .target = boneNamed(textOf(entry, "target")),
                .bendPositive = entry.value("bendPositive", true),
                .mix = numberOf(entry, "mix", 1)};
    }

    void readSlots(const Json& entries) {
        for (const Json& entry : entries) {
            SlotData slot{.name = textOf(entry, "name"),
                          .bone = boneNamed(textOf(entry, "bone")),
                          .color = colorOf(entry),
                          .isAdditive = entry.value("additive", false)};
            addUnique(data_.slots, std::move(slot), "slot");
        }
    }

    void readSkins(const Json& entries) {
        // The default skin is added even if the file has none, so that skins.front() exists, and
        // it comes first because the others start as copies of its attachments and replace what
        // they name themselves.
        data_.skins.push_back(readSkin({.name = "default"}, member(entries, "default")));
        for (const auto& [name, entry] : entries.items())
            if (name != "default")
                data_.skins.push_back(readSkin({name, data_.skins.front().attachments}, entry));
        // A skin read later may have added keys, so the earlier ones are filled up with none until
        // every key is a valid index into every skin.
        for (Skin& skin : data_.skins)
            skin.attachments.resize(attachmentKeys_.size(), none);
    }

    Skin readSkin(Skin skin, const Json& slots) {
        for (const auto& [slotName, entries] : slots.items()) {
            for (const auto& [key, entry] : entries.items()) {
                const int next = static_cast<int>(attachmentKeys_.size());
                // A slot and a name share one key over all skins. If "default" gave the pair key
                // 3, another skin gets 3 again, and only its own entry under 3 points to a new
                // attachment.
                const int index = attachmentKeys_.try_emplace({slotNamed(slotName), key}, next).first->second;
                skin.attachments.resize(attachmentKeys_.size(), none);
                // The size is the index that the attachment pushed next will have, so this must
                // come first.
                skin.attachments[index] = static_cast<int>(data_.attachments.size());
                data_.attachments.push_back(readAttachment(key, entry));
            }
        }
        return skin;
    }

    int attachmentKey(int slot, const Json& name) const {
        if (name.is_null())
            return none;
        const auto found = attachmentKeys_.find({slot, name.get<std::string>()});
        // The name only has to occur in some skin for this slot; in another skin the key may lead
        // to none, which leaves the slot empty.
        if (found == attachmentKeys_.end())
            throw Error(
                fmt::format("no skin has {} for the slot \"{}\"", name.dump(), data_.slots[slot].name));
        return found->second;
    }

    std::vector<int> readDrawOrder(const Json& key) const {
        std::vector<int> setup(data_.slots.size());
        std::iota(setup.begin(), setup.end(), 0);
        if (!key.contains("slots"))
            return setup;
        std::vector<int> order;
        for (const Json& name : key["slots"])
            order.push_back(slotNamed(name.get<std::string>()));
        // Unknown names have thrown already; this catches slots that are missing or listed twice.
        // Skeleton::apply copies the list whole, so it must be complete.
        if (!std::ranges::is_permutation(order, setup))
            throw Error("a draw order must list every slot once");
        return order;
    }

    Animation readAnimation(const std::string& name, const Json& entry) const {
        // A negative duration counts as 0; keys read below may still lengthen it.
        Animation animation{.name = name, .duration = std::max(numberOf(entry, "duration"), 0.f)};
        for (const auto& [boneName, tracks] : member(entry, "bones").items())
            readBoneTracks(animation, boneNamed(boneName), tracks);
        for (const auto& [slotName, tracks] : member(entry, "slots").items())
            readSlotTracks(animation, slotNamed(slotName), tracks);
        // The target 0 is a filler, since Skeleton::apply ignores it for draw orders.
        addTimeline(animation, animation.drawOrders, 0, member(entry, "drawOrder"),
                    [this](const Json& key) { return readDrawOrder(key); });
        animation.events = readKeys(member(entry, "events"), animation, [this](const Json& key) {
            return readEvent(key, events_[indexOf(events_, textOf(key, "name"), "event")]);
        });
        return animation;
    }

    static void readBoneTracks(Animation& animation, int bone, const Json& tracks) {
        addTimeline(animation, animation.rotations, bone, member(tracks, "rotate"),
                    [](const Json& key) { return numberOf(key, "angle"); });
        addTimeline(animation, animation.translations, bone, member(tracks, "translate"), positionOf);
        // A missing factor is 1 here, because Skeleton::apply multiplies by it, while offsets fall
        // back to 0.
        addTimeline(animation, animation.scales, bone, member(tracks, "scale"), [](const Json& key) {
            return Vec2{numberOf(key, "x", 1), numberOf(key, "y", 1)};
        });
    }

    void readSlotTracks(Animation& animation, int slot, const Json& tracks) const {
        addTimeline(animation, animation.colors, slot, member(tracks, "color"), colorOf);
        addTimeline(animation, animation.attachmentKeys, slot, member(tracks, "attachment"),
                    [&](const Json& key) { return attachmentKey(slot, member(key, "name")); });
    }

    SkeletonData& data_;
    // From a slot and an attachment name to its key, the index shared by every skin's attachments.
    // Keys are only added, so one that has been handed out stays valid.
    std::map<std::pair<int, std::string>, int> attachmentKeys_;
    std::vector<Event> events_;
};

} // namespace

std::shared_ptr<const SkeletonData> readSkeleton(std::string_view text, const std::string& file) {
    auto data = std::make_shared<SkeletonData>(SkeletonData{.file = file});
    try {
        // The reader keeps pointers into the parsed document only during read, while the temporary
        // lives.
        Reader(*data).read(Json::parse(text));
    } catch (const std::exception& error) {
        throw Error(fmt::format("Cannot read the skeleton {}: {}", file, error.what()));
    }
    return data;
}

} // namespace kipzo::skeleton
