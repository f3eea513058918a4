/*
 * Builds a lookup from sprite name to still frame or animation out of parsed JSON. The constructor
 * reads either layout of frame table into one list of frames plus a map of 1-based numbers into
 * it, and enters each named frame as a still. defineSprites then adds animations, which find their
 * frames through those same numbers. Sprites are made from the finished entries, so the tables are
 * not needed afterwards.
 */
#include "toolkit/TextureAtlas.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

Vec2 pointOf(const Json& record, const char* x = "x", const char* y = "y") {
    return {record.at(x).get<float>(), record.at(y).get<float>()};
}

Size sizeOf(const Json& record, const char* width = "width", const char* height = "height") {
    return {record.at(width).get<float>(), record.at(height).get<float>()};
}

// A record without "sourceWidth" is taken as untrimmed. With it, the other three source fields are
// required too, and at() throws if one is absent.
Frame imageSheetFrame(const TexturePtr& image, const Json& record) {
    const Rect region = Rect::at(pointOf(record), sizeOf(record));
    if (!record.contains("sourceWidth"))
        return Frame::untrimmed(image, region);
    return Frame::trimmed(image, region, pointOf(record, "sourceX", "sourceY"),
                          sizeOf(record, "sourceWidth", "sourceHeight"));
}

// Rotated frames are refused because the region is cut out as it lies, with nothing here to turn
// it back.
Frame spriteSheetDataFrame(const TexturePtr& image, const Json& record) {
    if (!record.contains("textureRect") || record.value("textureRotated", false))
        throw Error(fmt::format("Frame {} is not an upright rectangle", record.value("name", "")));
    const Rect region = Rect::at(pointOf(record["textureRect"]), sizeOf(record["textureRect"]));
    if (!record.value("spriteTrimmed", false))
        return Frame::untrimmed(image, region);
    return Frame::trimmed(image, region, pointOf(record.at("spriteColorRect")),
                          sizeOf(record.at("spriteSourceSize")));
}

Error missingFrame(std::string_view frameName) {
    return Error(fmt::format("Cannot find frame {}", frameName));
}

std::string frameNameOf(const Json& entry, std::int64_t picture) {
    return fmt::format("{}{}{}", entry.value("prefix", ""), picture, entry.value("suffix", ""));
}

} // namespace

TextureAtlas::TextureAtlas(std::string fullName, const TexturePtr& image, const Json& frameTable,
                           float atlasScale)
    : name(std::move(fullName)), scale(atlasScale) {
    if (frameTable.contains("sheet")) {
        for (const Json& record : frameTable["sheet"].at("frames"))
            frames_.push_back(imageSheetFrame(image, record));
        // This layout names its frames without an extension; adding ".png" gives both layouts the
        // same kind of key.
        for (const auto& [frameName, number] : frameTable.at("frameIndex").items())
            frameNumbers_[frameName + ".png"] = number;
    } else {
        for (const Json& record : frameTable.at("frames")) {
            frames_.push_back(spriteSheetDataFrame(image, record));
            // The size after the push is the 1-based number of the frame just added. If a name
            // occurs twice, the later frame gets it, while the earlier one keeps its place in the
            // list.
            frameNumbers_[record.at("name")] = static_cast<int>(frames_.size());
        }
    }
    // Numbers from "frameIndex" come straight from the file, so they are checked before one is
    // used as an index. For 20 frames, 1 to 20 pass.
    for (const auto& [frameName, number] : frameNumbers_) {
        if (number < 1 || number > std::ssize(frames_))
            throw missingFrame(frameName);
        spriteDatas_.emplace(frameName, frames_[number - 1]);
    }
}

void TextureAtlas::defineSprites(const Json& animationTable) {
    for (const auto& [key, entry] : animationTable.items()) {
        auto sequences = std::make_shared<std::vector<Sequence>>();
        if (entry.contains("animations")) {
            for (const auto& [sequenceName, subEntry] : entry["animations"].items())
                sequences->push_back(defineAnim(subEntry, sequenceName));
        } else {
            sequences->push_back(defineAnim(entry, "anim"));
        }
        // An animation replaces whatever already has its key, be it a still or an earlier
        // animation. The frame number under that name stays, so animations can go on using the
        // frame.
        spriteDatas_.insert_or_assign(key, Sequences(std::move(sequences)));
    }
}

int TextureAtlas::getFrameNumber(std::string_view frameName) const {
    const auto found = frameNumbers_.find(frameName);
    return found == frameNumbers_.end() ? 0 : found->second;
}

const TextureAtlas::SpriteData* TextureAtlas::find(std::string_view spriteName) const {
    const auto found = spriteDatas_.find(spriteName);
    return found == spriteDatas_.end() ? nullptr : &found->second;
}

std::unique_ptr<Image> TextureAtlas::getSpriteByData(Engine& engine, const SpriteData& data) {
    if (const auto* frame = std::get_if<Frame>(&data))
        return std::make_unique<Image>(engine, *frame);
    return std::make_unique<Sprite>(engine, std::get<Sequences>(data));
}

Sequence TextureAtlas::defineAnim(const Json& entry, const std::string& sequenceName) const {
    auto frames =
        entry.value("notSequential", false) ? defineAnimNotSequential(entry) : defineAnimSequential(entry);
    const Millis time{entry.at("time").get<double>()};
    const int loopCount = entry.value("loopCount", 0);
    return {.name = sequenceName, .frames = std::move(frames), .time = time, .loopCount = loopCount};
}

// Only the first frame is looked up by name; the rest are its neighbours in the list, so the table
// must hold them in playing order. With prefix "run", suffix ".png", start 3 and frameCount 4,
// "run3.png" is looked up, and if its number is 10, frames 10 to 13 are taken.
std::vector<Frame> TextureAtlas::defineAnimSequential(const Json& entry) const {
    // Held in 64 bits so that the sum in the error below cannot overflow.
    const std::int64_t start = entry.value("start", 1);
    const int count = entry.at("frameCount");
    const auto first = frames_.begin() + frameNumberOf(entry, static_cast<int>(start)) - 1;
    // Checked before the end iterator is formed, which must not pass the end of the list. The
    // error names the last frame wanted, "run6.png" for start 3 and count 4.
    if (count < 1 || count > frames_.end() - first)
        throw missingFrame(frameNameOf(entry, start + count - 1));
    return {first, first + count};
}

// Looks up each listed picture by its own name, so frames may repeat and come in any order.
std::vector<Frame> TextureAtlas::defineAnimNotSequential(const Json& entry) const {
    std::vector<Frame> frames;
    for (const Json& picture : entry.at("frames"))
        frames.push_back(frames_[frameNumberOf(entry, picture) - 1]);
    return frames;
}

// Turns the 0 of getFrameNumber into an error, so callers can subtract 1 and index without a check
// of their own.
int TextureAtlas::frameNumberOf(const Json& entry, int picture) const {
    const std::string frameName = frameNameOf(entry, picture);
    const int number = getFrameNumber(frameName);
    if (number == 0)
        throw missingFrame(frameName);
    return number;
}

} // namespace kipzo
