/*
 * Reads from the display tree what is drawn over the level, and works out how much of the level
 * that hides. Arrows, the life bar's fill and ticks are known by their picture: an image counts
 * when its texture and region match those of the named frame. For hiding, coverOn gathers opaque
 * boxes in level coordinates, hideUnder stores them in the sighting and trims its things by them,
 * and Sighting::isCovered later tests other places against the stored boxes. Both rely on
 * uncoveredPart for the geometry.
 */
#include "playtest/pilot/Hud.hpp"

#include "effects/SpineObject.hpp"
#include "level/LifeBar.hpp"
#include "level/MultySprites.hpp"
#include "level/QuestSlot.hpp"
#include "playtest/FindShown.hpp"
#include "popups/dialog/Dialog.hpp"
#include "toolkit/BitmapText.hpp"

namespace kipzo::pilot {

// The current state's skeleton comes first for a MultySprites; if it has none, or the object is of
// another type, the first skeleton shown within it is taken. With no skeleton at all the result is
// an empty string.
std::string pictureOf(DisplayObject& object) {
    if (const auto* sprites = dynamic_cast<const MultySprites*>(&object))
        if (const SpineObject* spine = sprites->spineOf(sprites->currentStateName()))
            return spine->skeleton.data().file;
    const auto spines = findShown<SpineObject>(object);
    return spines.empty() ? "" : spines.front()->skeleton.data().file;
}

std::vector<float> arrowsOn(const LevelMap& map) {
    std::vector<float> arrows;
    if (!map.groupHud)
        return arrows;
    const Frame arrow = map.game.textures.getFrame("arrow.png");
    for (std::size_t i = 0; i < map.groupHud->numChildren(); ++i) {
        const auto* image = dynamic_cast<const Image*>(&map.groupHud->child(i));
        // Arrows that are turned do not count, and the sign of xScale tells the rest apart: -1 for
        // a mirrored one, 1 otherwise.
        if (image && image->isVisible && image->rotation == 0 && image->frame().texture == arrow.texture &&
            image->frame().region == arrow.region)
            arrows.push_back(image->xScale < 0 ? -1 : 1);
    }
    return arrows;
}

std::optional<float> healthShownOn(const LevelMap& map) {
    if (!map.lifeBar || !map.lifeBar->isVisible)
        return std::nullopt;
    const Frame fill = map.game.textures.getFrame("lifebar2.png");
    for (std::size_t i = 0; i < map.lifeBar->numChildren(); ++i) {
        const auto* image = dynamic_cast<const Image*>(&map.lifeBar->child(i));
        // The fill is the image with a mask, and the mask's x against the fill's width gives the
        // share. With a fill 120 wide and its mask at -30, that is 1 - 30 / 120 = 0.75. No value
        // means that no fill is shown, which is not the same as zero health.
        if (image && image->isVisible && image->mask() && image->frame().texture == fill.texture &&
            image->frame().region == fill.region)
            return std::clamp(1 + image->mask()->x / std::max(image->width(), 1.f), 0.f, 1.f);
    }
    return std::nullopt;
}

bool isDialogOn(const LevelMap& map) {
    const Group& stage = map.engine().stage;
    for (std::size_t i = 0; i < stage.numChildren(); ++i)
        if (const auto* dialog = dynamic_cast<const Dialog*>(&stage.child(i));
            dialog && dialog->isVisible && dialog->alpha > 0)
            return true;
    return false;
}

std::vector<SlotSight> slotsOn(const LevelMap& map) {
    std::vector<SlotSight> slots;
    const Frame tick = map.game.textures.getFrame("quest_tick.png");
    for (const auto& [name, slot] : map.tableQuestItem) {
        if (!slot || !slot->isVisible)
            continue;
        // The reference holds only until the next slot is added, so all of this slot's details are
        // filled in within this pass.
        SlotSight& seen = slots.emplace_back(SlotSight{.picture = pictureOf(*slot)});
        for (const BitmapText* counter : findShown<BitmapText>(*slot)) {
            // It reads as gathered, a stroke, and wanted.
            const std::string& text = counter->getText();
            // The counter's text has a 'y' where the stroke is drawn, so "2y5" gives the pair 2
            // and 5. Without a 'y', or with nothing before it, the count stays unset.
            const auto stroke = text.find('y');
            if (stroke != std::string::npos && stroke > 0)
                seen.count = std::pair{std::atoi(text.substr(0, stroke).c_str()),
                                       std::atoi(text.substr(stroke + 1).c_str())};
        }
        for (const Image* image : findShown<Image>(*slot))
            seen.isFull = seen.isFull ||
                          (image->frame().texture == tick.texture && image->frame().region == tick.region);
    }
    return slots;
}

std::vector<Rect> coverOn(const LevelMap& map) {
    // An opaque picture covers what is under it; one drawn faint, blended, or through a mask, as a gauge's
    // fill is, does not.
    constexpr float opaque = 0.9f;
    std::vector<Rect> covers;
    // The HUD and the buttons are drawn in the level's scene, over the level.
    const Group* scene = map.groupHud ? map.groupHud->parent() : nullptr;
    if (!scene)
        return covers;
    // The covers have to be in the same coordinates as the boxes of the level's things that they
    // are compared with.
    const Transform toLevel = map.contentTransform().inverse();
    struct Pending {
        const DisplayObject* object;
        float alpha;
    };
    for (std::vector<Pending> pending{{scene, 1}}; !pending.empty();) {
        const auto [object, above] = pending.back();
        pending.pop_back();
        // Opacity multiplies down the tree: an image at 0.95 in a group at 0.9 comes to 0.855 and
        // covers nothing, though each would pass alone.
        const float alpha = above * object->alpha * object->tint.a;
        // A group that fails here is dropped with everything in it, since its children are never
        // put on the stack.
        if (!object->isVisible || alpha < opaque || object->blendMode != BlendMode::Normal || object->mask())
            continue;
        if (const auto* group = dynamic_cast<const Group*>(object)) {
            for (std::size_t i = 0; i < group->numChildren(); ++i)
                pending.push_back({&group->child(i), alpha});
        } else if (dynamic_cast<const Image*>(object)) {
            covers.push_back(toLevel.apply(object->contentBounds()));
        }
    }
    return covers;
}

// The result is one box around all the cells left bare, so it can take in covered ground. For a
// box from 0 to 100 across, a full-height cover from 0 to 40 leaves 40 to 100, but one from 40 to
// 60 leaves bare cells on both sides and gives back the whole box.
std::optional<Rect> uncoveredPart(const Rect& box, const std::vector<Rect>& covers) {
    std::vector<const Rect*> over;
    std::vector<float> xs{box.left, box.right};
    std::vector<float> ys{box.top, box.bottom};
    for (const Rect& cover : covers) {
        if (!cover.intersects(box))
            continue;
        over.push_back(&cover);
        // Clamping keeps the cells inside the box where a cover reaches past it.
        xs.push_back(std::clamp(cover.left, box.left, box.right));
        xs.push_back(std::clamp(cover.right, box.left, box.right));
        ys.push_back(std::clamp(cover.top, box.top, box.bottom));
        ys.push_back(std::clamp(cover.bottom, box.top, box.bottom));
    }
    if (over.empty())
        return box;
    // The edges cut the box into cells, each of them under a cover or not.
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    std::optional<Rect> shows;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Rect cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
            // No cover's edge runs through a cell, so its centre answers for all of it. Edges that
            // coincide make cells without area, which are skipped.
            if (cell.width() <= 0 || cell.height() <= 0 ||
                std::ranges::any_of(over, [&](const Rect* cover) { return cover->contains(cell.center()); }))
                continue;
            shows = shows ? shows->united(cell) : cell;
        }
    }
    return shows;
}

// Only the part of the place within the view is tested. A place wholly outside has a negative
// width or height here and does not count as covered: one ending at 90 in a view that starts at
// 100 is -10 wide.
bool Sighting::isCovered(const Rect& place) const {
    const Rect inView{std::max(place.left, view.left), std::max(place.top, view.top),
                      std::min(place.right, view.right), std::min(place.bottom, view.bottom)};
    return inView.width() >= 0 && inView.height() >= 0 && !uncoveredPart(inView, covers);
}

void hideUnder(Sighting& sighting, const std::vector<Rect>& covers, std::optional<Rect> heroBox) {
    // Stored even when empty, so that isCovered does not go by the covers of an earlier call.
    sighting.covers = covers;
    if (covers.empty())
        return;
    std::erase_if(sighting.things, [&](Glance& thing) {
        const auto shows = uncoveredPart(thing.box, covers);
        // A cover that leaves the outer box unchanged, such as one in the middle, does not mark
        // the thing as cut.
        if (shows && *shows != thing.box) {
            thing.box = *shows;
            thing.isCut = true;
        }
        return !shows;
    });
    // The hero is left out only when its whole box is hidden; without a box it stays, and it is
    // never trimmed.
    if (sighting.hero && heroBox && !uncoveredPart(*heroBox, covers))
        sighting.hero.reset();
}

} // namespace kipzo::pilot
