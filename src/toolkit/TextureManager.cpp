/*
 * Finds the files of an atlas from its name, keeps loaded atlases by full name, and makes display
 * objects from their entries. A base name plus the current suffix gives the full name, whose
 * ending in turn selects image folder and scale. Sprite lookups go through find, which searches
 * the atlases once per name and then answers from a cache. That cache points into the atlases, so
 * unloading has to clear its entries first.
 */
#include "toolkit/TextureManager.hpp"

#include "engine/Engine.hpp"
#include "toolkit/Environment.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

struct Resolution {
    std::string_view type;
    std::string_view suffix;
    std::string_view folder;
    float scale = 1;
};

constexpr std::array resolutions{
    Resolution{"HD", "_hd", "gfx/hd/"},
    Resolution{"SD", "_sd", "gfx/sd/"},
    Resolution{"SemiHD", "_semihd", "gfx/semihd/"},
    Resolution{"HDL", "_hdl", "gfx/hdl/"},
};

// The underscore in each suffix keeps them apart: "x_semihd" does not end with "_hd". A name with
// no known suffix gets the plain folder, scale 1 and an empty suffix.
Resolution resolutionOf(std::string_view fullName) {
    for (const Resolution& resolution : resolutions)
        if (fullName.ends_with(resolution.suffix))
            return resolution;
    return {.folder = "gfx/"};
}

// Removes every occurrence, not just one at the end. An empty suffix must be ruled out first, as
// it would be found at 0 forever and the loop would not end.
std::string without(std::string name, std::string_view suffix) {
    for (std::size_t at; !suffix.empty() && (at = name.find(suffix)) != std::string::npos;)
        name.erase(at, suffix.size());
    return name;
}

std::string tablePath(std::string_view table) {
    return fmt::format("gfx/{}.json", table);
}

Error unknownSprite(std::string_view name) {
    return Error(fmt::format("TextureManager: Unknown sprite {}", name));
}

} // namespace

// Affects only names built from now on. Atlases already loaded keep their old full names, which
// isLoaded and unloadAtlas, working with the new suffix, no longer look for.
void TextureManager::setResolutionType(std::string_view type) {
    const auto found = std::ranges::find(resolutions, type, &Resolution::type);
    if (found == resolutions.end())
        throw Error(fmt::format("TextureManager: Unknown resolution type {}", type));
    suffix_ = found->suffix;
}

const TextureAtlas& TextureManager::loadAtlas(std::string_view name, bool addSuffix,
                                              const AtlasOptions& options) {
    // The full name is the key, so "commonTexture0" with the suffix "_hd" and "commonTexture0_hd"
    // taken in full share one entry. For an atlas already loaded, the options have no effect.
    const std::string fullName = std::string(name) + (addSuffix ? suffix_ : "");
    if (const auto found = atlases_.find(fullName); found != atlases_.end())
        return found->second;

    const Resolution resolution = resolutionOf(fullName);
    // For "commonTexture0_hd" the stem is "commonTexture0", the image "gfx/hd/commonTexture0.png"
    // and the frame table "gfx/commonTexture0_hd.json". The animation table
    // "gfx/commonTexture0_anim.json" carries no resolution, so all resolutions share it.
    const std::string stem = without(fullName, resolution.suffix);
    const std::string image = fmt::format("{}{}.png", resolution.folder, stem);
    if (options.scale)
        engine_.print("TextureManager: Loading {}: {} scale: {}", fullName, image, *options.scale);
    engine_.print("TextureManager: Loading {}: {}", fullName, image);
    std::optional<TextureAtlas> atlas;
    interpretJson(tablePath(fullName), [&] {
        atlas.emplace(fullName, engine_.graphics.loadTexture(image),
                      requireJson(engine_, tablePath(fullName)), options.scale.value_or(resolution.scale));
    });

    const std::string animationTable = stem + std::string(options.animSuffix);
    // Animations are optional: without this file the atlas holds stills only.
    if (engine_.files.exists(tablePath(animationTable))) {
        engine_.print("TextureManager: Loading animation for {}:{}", fullName, animationTable);
        interpretJson(tablePath(animationTable),
                      [&] { atlas->defineSprites(requireJson(engine_, tablePath(animationTable))); });
    }
    engine_.print("TextureManager: Done with {} texture memory used = {}", fullName,
                  engine_.graphics.textureMemory());
    // Stored only once both tables are read, so an exception above leaves no half-built atlas
    // behind.
    return atlases_.emplace(fullName, std::move(*atlas)).first->second;
}

void TextureManager::loadAtlases(std::span<const std::string_view> names) {
    // Only atlases that this call loaded are listed, so a failure does not unload those that were
    // there before. A name given twice is skipped the second time.
    std::vector<std::string_view> loaded;
    try {
        for (const std::string_view name : names)
            if (!isLoaded(name)) {
                loadAtlas(name);
                loaded.push_back(name);
            }
        // Inside the try block, so that an Error raised here also undoes the loads.
        engine_.graphics.finishLoading();
    } catch (const Error&) {
        for (const std::string_view name : loaded)
            unloadAtlas(name);
        throw;
    }
}

// Takes the name without its suffix, and just prints a message if no such atlas is loaded.
void TextureManager::unloadAtlas(std::string_view baseName) {
    const std::string fullName = std::string(baseName) + suffix_;
    engine_.print("TextureManager: Unloading {}", fullName);
    printMemory();
    const auto found = atlases_.find(fullName);
    if (found == atlases_.end()) {
        engine_.print("TextureManager: can not find {}", fullName);
        return;
    }
    // Must come before the atlas is erased, since cached entries point to its data. An entry that
    // another atlas supplied under the same name may go too; the next lookup restores it.
    for (const auto& [name, data] : found->second.spriteDatas())
        sprites_.erase(name);
    atlases_.erase(found);
    printMemory();
}

bool TextureManager::isLoaded(std::string_view baseName) const {
    return atlases_.contains(std::string(baseName) + suffix_);
}

std::vector<std::string> TextureManager::getAllAtlasName() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : atlases_) {
        engine_.print("{}", name);
        names.push_back(name);
    }
    return names;
}

std::unique_ptr<Image> TextureManager::getSprite(std::string_view name, bool noScale) {
    const CachedSprite& cached = require(name);
    auto sprite = TextureAtlas::getSpriteByData(engine_, *cached.data);
    sprite->setScale(noScale ? 1 : cached.scale);
    return sprite;
}

std::unique_ptr<Sprite> TextureManager::getSprite(std::string_view name, const SequenceOverride& changes,
                                                  bool noScale) {
    // Works on a copy of the first sequence and gives the sprite a list of its own, so the changes
    // do not reach other sprites of this animation. Further sequences are left out.
    Sequence sequence = requireSequences(name)->at(0);
    sequence.name = changes.name.value_or(std::string(name));
    sequence.time = changes.time.value_or(sequence.time);
    sequence.loopCount = changes.loopCount.value_or(sequence.loopCount);
    auto sprite = std::make_unique<Sprite>(engine_, std::make_shared<std::vector<Sequence>>(1, sequence));
    sprite->setScale(noScale ? 1 : require(name).scale);
    return sprite;
}

std::unique_ptr<Sprite> TextureManager::getAnimation(std::string_view name) {
    auto sprite = std::make_unique<Sprite>(engine_, requireSequences(name));
    sprite->setScale(require(name).scale);
    return sprite;
}

Frame TextureManager::getFrame(std::string_view name) {
    const auto* frame = std::get_if<Frame>(require(name).data);
    // Whatever is not a Frame is an animation, so requireSequences does not throw here.
    return frame ? *frame : requireSequences(name)->at(0).frames.at(0);
}

// If several atlases hold the name, the first by full name wins, and stays the answer while it is
// cached. Misses are not cached, so an atlas loaded later can still supply the name. The pointers
// stay valid as other entries come and go, because map nodes do not move.
const TextureManager::CachedSprite* TextureManager::find(std::string_view name) {
    if (const auto cached = sprites_.find(name); cached != sprites_.end())
        return &cached->second;
    for (const auto& [atlasName, atlas] : atlases_)
        if (const auto* data = atlas.find(name))
            return &sprites_.emplace(name, CachedSprite{data, atlas.scale}).first->second;
    return nullptr;
}

const TextureManager::CachedSprite& TextureManager::require(std::string_view name) {
    const CachedSprite* cached = find(name);
    if (!cached)
        throw unknownSprite(name);
    return *cached;
}

// A still picture under this name gives the same error as an unknown name.
const Sequences& TextureManager::requireSequences(std::string_view name) {
    const auto* sequences = std::get_if<Sequences>(require(name).data);
    if (!sequences)
        throw unknownSprite(name);
    return *sequences;
}

void TextureManager::printMemory() const {
    engine_.print("TextureManager: texture memory used = {}", engine_.graphics.textureMemory());
}

} // namespace kipzo
