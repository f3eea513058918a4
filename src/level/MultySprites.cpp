/*
 * Builds an entity out of widgets, one for each sprite entry of its node, and switches them
 * between named states together. loadSprite fills tableSprites once, during construction; the
 * other methods walk that map and pass over parts that have gone or lack the state. States are
 * matched by name alone, so a part may take part in some and ignore others.
 */
#include "level/MultySprites.hpp"

#include "level/LevelMap.hpp"
#include "level/LevelPictures.hpp"

namespace kipzo {

namespace {

/// Each is the name of its state, but for the first, whose state is "normal".
constexpr std::string_view stateKeys[] = {"onNormal", "onAttacked", "attack",   "onAction",  "onAction2",
                                          "stun",     "onDeath",    "onDeath2", "onRespawn", "onScreen"};

} // namespace

MultySprites::MultySprites(LevelMap& levelMap, EntityKind kind, const LevelNode& node)
    : Entity(levelMap, kind, node) {
    loadSprite(node);
}

void MultySprites::loadSprite(const LevelNode& node) {
    for (const LevelNode& entry : node.sprites) {
        Widget& added = add<Widget>();
        placePart(added, entry);
        // The number is the count of children so far, not of nameless ones: a nameless entry after
        // two named ones becomes "body3". Names should differ, as a repeated one takes over the
        // slot in the map.
        tableSprites[entry.name.empty() ? fmt::format("body{}", numChildren()) : entry.name] = added;
        for (const std::string_view key : stateKeys)
            if (const auto asset = entry.extraDatas.text(key))
                added.addDisplayState(key == "onNormal" ? "normal" : key, makeLevelPicture(map, *asset));
        // An entry without "onNormal" falls back to its plain sprite, which is what guarantees the
        // state to every part.
        if (!added.hasState("normal"))
            added.addDisplayState("normal", makeLevelSprite(map, entry.sprite));
        added.setDisplayState("normal");
    }
    // The loop has only selected the pictures; this also starts them and records the state's name.
    showState("normal");
}

void MultySprites::showState(std::string_view stateName, bool once, std::string_view animName) {
    if (isDestroyed())
        return;
    currentStateName_ = stateName;
    for (const auto& [partName, shown] : tableSprites) {
        if (!shown || !shown->hasState(stateName))
            continue;
        shown->setDisplayState(stateName);
        playPicture(shown->state(stateName), once, animName);
    }
}

bool MultySprites::checkHasState(std::string_view stateName) const {
    return std::ranges::any_of(
        tableSprites, [&](const auto& entry) { return entry.second && entry.second->hasState(stateName); });
}

void MultySprites::setSkin(std::string_view skinName) {
    for (const auto& [partName, skinned] : tableSprites) {
        if (!skinned)
            continue;
        // Still pictures and frame animations fail the cast and are left alone.
        for (const auto& [stateName, picture] : skinned->states())
            if (auto* spine = dynamic_cast<SpineObject*>(picture.get()))
                spine->setSkin(skinName);
    }
}

Widget& MultySprites::part(std::string_view partName) const {
    const auto found = tableSprites.find(partName);
    if (found == tableSprites.end())
        throw Error(fmt::format("It has no part \"{}\"", partName));
    return *found->second;
}

// The map is sorted by name, so "first" means alphabetically: "body10" comes before "body2".
SpineObject* MultySprites::spineOf(std::string_view stateName) const {
    for (const auto& [partName, holder] : tableSprites)
        if (holder && holder->hasState(stateName))
            if (auto* spine = dynamic_cast<SpineObject*>(&holder->state(stateName)))
                return spine;
    return nullptr;
}

} // namespace kipzo
