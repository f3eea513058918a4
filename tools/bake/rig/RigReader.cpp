/*
 * Turns a .rig file and the files it includes into a Rig. One RigReader handles one file and runs
 * its lines from top to bottom, the first word picking the method that parses the rest. Readers of
 * nested files share one Assembly, where bones, slots, skins and motions pile up, while the Scope
 * says how a file's names change on the way in. A bone or motion has to be read before a line can
 * refer to it, whereas the targets of tracks are looked up later, by the skeleton writer.
 */
#include "bake/rig/Rig.hpp"

#include <fmt/core.h>

#include <utility>

namespace kipzo::bake {

namespace {

using Property = Rig::Property;
using Ease = Rig::Ease;

constexpr std::pair<std::string_view, Property> properties[] = {
    {"move", Property::Move},   {"rotate", Property::Rotate}, {"scale", Property::Scale},
    {"alpha", Property::Alpha}, {"show", Property::Show},     {"over", Property::Over}};
constexpr std::pair<std::string_view, Ease> eases[] = {{"smooth", Ease::Smooth},
                                                       {"linear", Ease::Linear},
                                                       {"in", Ease::In},
                                                       {"out", Ease::Out},
                                                       {"step", Ease::Step}};
constexpr std::string_view nothing = "-";
// Ends the recursion when a file includes itself, directly or through others.
constexpr int deepestInclude = 8;

// Works on the arrays above and on std::map alike. The value is returned as a copy, so a motion
// found here does not follow later changes to the map.
template <class Table>
auto lookUp(const Table& table, std::string_view name, std::string_view meaning, const Line& line) {
    for (const auto& [key, value] : table)
        if (key == name)
            return value;
    line.fail(fmt::format("there is no {} '{}'", meaning, name));
}

/// What the files of one rig build up together.
struct Assembly {
    const Art& art;
    Rig rig;
    std::vector<Path> drawings;
    std::map<std::string, Rig::Motion> motions;
};

/// How the names of an included file become the rig's.
struct Scope {
    std::string root = "root";
    std::string prefix;
    // 0 for the file given to readRig; only there do `imageScale` and `skeleton` lines take
    // effect.
    int depth = 0;
};

class RigReader {
public:
    RigReader(Assembly& assembly, Scope scope)
        : assembly_(assembly), rig_(assembly.rig), scope_(std::move(scope)) {}

    void read(const Path& file) {
        for (Line& line : readLines(file)) {
            readStatement(line);
            line.expectEnd();
        }
    }

private:
    void readStatement(Line& line) {
        using Reader = void (RigReader::*)(Line&);
        constexpr std::pair<std::string_view, Reader> statements[] = {
            {"art", &RigReader::readArt},         {"imageScale", &RigReader::readImageScale},
            {"include", &RigReader::readInclude}, {"bone", &RigReader::readBone},
            {"slot", &RigReader::readSlot},       {"skin", &RigReader::readSkin},
            {"motion", &RigReader::readMotion},   {"use", &RigReader::readUse},
            {"event", &RigReader::readEvent},     {"skeleton", &RigReader::readSkeleton}};
        // A dot marks the first word as a track, such as `arm.rotate`.
        if (line.peek().find('.') != std::string_view::npos)
            readTrack(line);
        else
            (this->*lookUp(statements, line.word("a statement"), "statement", line))(line);
    }

    void readArt(Line& line) {
        while (!line.atEnd()) {
            const Path drawing = besides(line.file(), line.word("a drawing"));
            if (std::ranges::count(assembly_.art.pictures, drawing, &Picture::drawing) == 0)
                line.fail(fmt::format("{} gives no pictures", drawing.filename().string()));
            drawings_.push_back(drawing);
            assembly_.drawings.push_back(drawing);
        }
    }

    void readImageScale(Line& line) {
        const float scale = line.number("the scale");
        if (scope_.depth == 0)
            rig_.imageScale = scale;
    }

    void readInclude(Line& line) {
        const Path file = besides(line.file(), line.word("a rig"));
        if (!exists(file) || scope_.depth == deepestInclude)
            line.fail(fmt::format("cannot include {}", file.filename().string()));
        // The inner scope starts as a copy, so prefixes add up: a file included `as arm` from one
        // included `as left` gets `left_arm_`. The optional bone is resolved in this file's scope
        // and becomes what the inner file calls `root`.
        Scope inner = scope_;
        ++inner.depth;
        if (!line.atEnd() && line.peek() != "as")
            inner.root = knownBone(line);
        if (line.accept("as"))
            inner.prefix += line.word("a prefix") + "_";
        RigReader(assembly_, inner).read(file);
    }

    void readBone(Line& line) {
        // A braced list is evaluated in order, so the words are taken as name, parent and
        // position. As the parent must be known by now, parents stand before their children in the
        // list.
        Rig::Bone bone{.name = scoped(line.word("a name")),
                       .parent = knownBone(line),
                       .rest = {.position = line.point()}};
        while (bone.rest.readOption(line)) {
        }
        // This also refuses a bone called `root`, since its scoped name is that of an existing
        // bone.
        if (std::ranges::count(rig_.bones, bone.name, &Rig::Bone::name) > 0)
            line.fail(fmt::format("there is a bone '{}' already", bone.name));
        rig_.bones.push_back(std::move(bone));
    }

    void readSlot(Line& line) {
        Rig::Slot slot{.name = scoped(line.word("a name")),
                       .bone = knownBone(line),
                       .picture = picture(line.word("a picture"), line)};
        while (!line.atEnd()) {
            if (line.accept("additive"))
                slot.isAdditive = true;
            else if (line.accept("alpha"))
                slot.alpha = line.number("the alpha");
            else if (!slot.placement.readOption(line))
                line.unexpected();
        }
        if (std::ranges::count(rig_.slots, slot.name, &Rig::Slot::name) > 0)
            line.fail(fmt::format("there is a slot '{}' already", slot.name));
        rig_.slots.push_back(std::move(slot));
    }

    void readSkin(Line& line) {
        auto& skin = rig_.skins[line.word("a name")];
        while (const auto swap = line.assignment()) {
            const Picture* standIn = picture(swap->second, line);
            if (!standIn)
                line.fail("a skin cannot take a picture away; let an empty picture stand in");
            skin[picture(swap->first, line)] = standIn;
        }
    }

    void readMotion(Line& line) {
        // Starting a motion whose name is taken clears its earlier tracks and events.
        motion_ = &assembly_.motions[scoped(line.word("a name"))];
        *motion_ = {.length = line.number("the length")};
        if (motion_->length < 0)
            line.fail("the length is negative");
    }

    void readUse(Line& line) {
        do {
            // A copy, so that a motion using itself does not append to the event list being read.
            // Used tracks replace those with the same target, so a track below the `use` line wins
            // over them; events add up, and the length is not taken over.
            const Rig::Motion used = motionNamed(line.word("a motion"), line);
            for (const auto& [target, track] : used.tracks)
                motion(line).tracks.insert_or_assign(target, track);
            std::ranges::copy(used.events, std::back_inserter(motion(line).events));
        } while (!line.atEnd());
    }

    void readEvent(Line& line) {
        motion(line).events.push_back(
            {.time = line.number("the time"),
             .name = line.word("a name"),
             .value = line.atEnd() ? 0 : static_cast<int>(line.number("the value"))});
    }

    void readTrack(Line& line) {
        const std::string target = line.word("a track");
        // The last dot counts: `arm.left.move` moves `arm.left`. Whether the target exists is not
        // checked here; the track keeps a copy of its line, so that the writer can report it
        // there.
        const std::size_t dot = target.rfind('.');
        const Property property = lookUp(properties, target.substr(dot + 1), "track", line);

        Rig::Track track{.line = line};
        if (property != Property::Show && property != Property::Over && line.accept("wave"))
            track.wave = readWave(line);
        else
            track.keys = readKeys(line, property);
        motion(line).tracks.insert_or_assign({scoped(target.substr(0, dot)), property}, std::move(track));
    }

    static Rig::Wave readWave(Line& line) {
        Rig::Wave wave{.swing = line.pair("the swing")};
        while (!line.atEnd()) {
            if (line.accept("around"))
                wave.around = line.pair("the middle");
            else if (line.accept("cycles"))
                wave.cycles = line.number("the count");
            else if (line.accept("lag"))
                wave.lag = line.number("the lag");
            else
                line.unexpected();
        }
        return wave;
    }

    // `0:10 200:30:out` gives 10 at 0 ms and 30 at 200 ms, reached with Ease::Out. The list has at
    // least one key, on which the writer's keysOf() relies.
    std::vector<Rig::Key> readKeys(Line& line, Property property) const {
        std::vector<Rig::Key> keys;
        do {
            const std::string text = line.word("a key");
            const std::vector<std::string> fields = split(text, ':');
            if (fields.size() != 2 && fields.size() != 3)
                line.fail(fmt::format("'{}' is not time:value", text));
            Rig::Key key{.time = line.toNumber(fields[0])};
            // Times may repeat but not fall, and the first cannot be negative. The writer's search
            // by time needs this order.
            if (key.time < (keys.empty() ? 0 : keys.back().time))
                line.fail(fmt::format("the key '{}' comes too early", text));
            if (fields.size() == 3)
                key.ease = lookUp(eases, fields[2], "easing", line);

            if (property == Property::Show)
                key.picture = picture(fields[1], line);
            else if (property == Property::Over)
                key.slot = fields[1] == nothing ? "" : scoped(fields[1]);
            else
                key.value = line.toPair(fields[1]);
            keys.push_back(std::move(key));
        } while (!line.atEnd());
        return keys;
    }

    void readSkeleton(Line& line) {
        Rig::Skeleton skeleton{.name = line.word("a name")};
        do {
            const auto named = line.assignment();
            // A motion given without `name=` is called `animation`. The skeleton gets a copy of
            // the motion as it stands now, so tracks added further down do not reach it.
            skeleton.animations[named ? named->first : "animation"] =
                motionNamed(named ? named->second : line.word("a motion"), line);
        } while (!line.atEnd());
        // Skeletons of an included file are parsed and their motions looked up, but then dropped.
        if (scope_.depth == 0)
            rig_.skeletons.push_back(std::move(skeleton));
    }

    // With the prefix `left_`, `arm` becomes `left_arm`, while `root` becomes the bone the file
    // hangs on.
    std::string scoped(const std::string& name) const {
        return name == "root" ? scope_.root : scope_.prefix + name;
    }

    std::string knownBone(Line& line) const {
        std::string name = scoped(line.word("a bone"));
        if (std::ranges::count(rig_.bones, name, &Rig::Bone::name) == 0)
            line.fail(fmt::format("there is no bone '{}'", name));
        return name;
    }

    // Null until this file's own first `motion` line, so an included file cannot go on with the
    // motion of the file around it.
    Rig::Motion& motion(const Line& line) const {
        if (!motion_)
            line.fail("this belongs under a motion");
        return *motion_;
    }

    Rig::Motion motionNamed(const std::string& name, const Line& line) const {
        return lookUp(assembly_.motions, scoped(name), "motion", line);
    }

    /// By its id in this file's drawings, else in the whole rig's, else by its frame name.
    const Picture* picture(const std::string& id, const Line& line) const {
        if (id == nothing)
            return nullptr;
        // This file's drawings come first, so an id that two drawings share means the picture from
        // its own. The Rig keeps the pointer, so the Art has to outlive it.
        for (const auto* drawings : {&drawings_, &std::as_const(assembly_.drawings)})
            for (const Picture& candidate : assembly_.art.pictures)
                if (candidate.id == id && !candidate.atlases.empty() &&
                    std::ranges::count(*drawings, candidate.drawing) > 0)
                    return &candidate;
        return &assembly_.art.sprite(id, line);
    }

    Assembly& assembly_;
    Rig& rig_;
    Scope scope_;
    std::vector<Path> drawings_;
    // Points into assembly_.motions. A std::map leaves its elements in place when others are
    // inserted, so this stays valid across includes.
    Rig::Motion* motion_ = nullptr;
};

} // namespace

Rig readRig(const Path& file, const Art& art) {
    Assembly assembly{.art = art};
    RigReader(assembly, {}).read(file);
    return std::move(assembly.rig);
}

} // namespace kipzo::bake
