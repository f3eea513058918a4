/*
 * Plays a short scene that needs no input. Showing parts the two rollers, then the stage labels
 * appear, the hero follows the dots to the next stage, and hiding rolls the paper up and removes
 * the popup. Each part starts the next when it ends. The paper and layout lie in a masked group
 * whose window follows the rollers, while the rollers stand outside it and are not cut.
 */
#include "popups/PopupWorldPreview.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/SpineStates.hpp"
#include "popups/WorldMap.hpp"

namespace kipzo {

namespace {

constexpr float scrollScale = 1.2f;
/// Less the enlargement of the default skeleton scale, with which the hero would stand in the labels.
constexpr float scrollHeroScale = 0.4f * scrollScale * 0.7f;
constexpr Color faintBackdrop{0, 0, 0, 0.1f};
constexpr Vec2 labelOffset{4, -60};
// In characters: a name of nine or more gets its labels at 0.9 of their size.
constexpr std::size_t longestFullSizeName = 8;

} // namespace

// The dots are looked up in the layout, so that member must stay declared before them.
PopupWorldPreview::PopupWorldPreview(Game& game, const MapRecord& map)
    : Popup(game.toolkit, faintBackdrop), game_(game), scroll_(add<Group>()),
      maskGroup_(scroll_.add<Group>()), paper_(maskGroup_.insert(game.textures.getSprite("scroll_2.png"))),
      gui_(maskGroup_.insert(loadLayout(game, "popupWP" + map.name))),
      scroll1_(scroll_.insert(game.textures.getSprite("scroll_1.png"))),
      scroll2_(scroll_.insert(game.textures.getSprite("scroll_1.png"))),
      pathDots_(pathTo(gui_, fmt::format("{}{}", map.name, map.index))) {
    paper_.setScale(scrollScale);
    gui_.setScale(scrollScale);
    scroll1_.scale(scrollScale, -scrollScale);
    scroll2_.scale(scrollScale);

    // Measured after the scaling above, so that the enlarged size is what centres the layout and
    // sets how far the rollers part.
    const Size picture = gui_.get("bg").contentBounds().size();
    gui_.setPosition({-picture.width / 2, -picture.height / 2});
    openOffset_ = picture.width / 2;
    // Ten units less than half a roller, so the closed rollers overlap a little and leave no gap.
    closedOffset_ = scroll2_.contentWidth() / 2 - 10;

    const std::string maskFile = game.toolkit.device.imagePath("default_mask.png");
    Mask& window = maskGroup_.setMask(Mask::image(engine().graphics.loadMask(maskFile)));
    window.yScale = (paper_.contentHeight() + 8) / window.size.height;
    placeRollers(closedOffset_);

    SpineObject& hero = gui_.insert(newSkeleton(game, "kipzo_pinwheel_spine", SkeletonScale::Default));
    hero.setScale(scrollHeroScale);
    // The hero starts at the stage before the one reached: for index 3 that is the icon numbered
    // 2.
    hero.setPosition(gui_.point(fmt::format("{}{}_icon", map.name, map.index - 1)));
    faceTowards(hero, pathDots_.front()->position());
    hero.play();
    hero.stepInRealTime();
    anim_ = hero;

    createLabels(map.name);
    setContent(scroll_, game.screen.center());
}

void PopupWorldPreview::createLabels(const std::string& areaName) {
    // Stops at the first number without an icon, so the icons must be numbered from 1 without
    // gaps.
    for (int stage = 1; const DisplayObject* stop = gui_.find(fmt::format("{}{}_icon", areaName, stage));
         ++stage) {
        Group& label = gui_.insert(newStageLabel(game_, areaName, stage));
        if (areaName.size() > longestFullSizeName)
            label.setScale(0.9f);
        label.setPosition(stop->position() + labelOffset);
        label.isVisible = false;
        tableLabels_.push_back(&label);
    }
}

void PopupWorldPreview::show(Callback onDone, bool) {
    Popup::show(inTurn([this] { unroll(); }, onDone), true);
}

void PopupWorldPreview::hide(Callback onDone, bool) {
    // The caller's callback waits until the scroll has closed and the popup is hidden.
    moveRollers(closedOffset_).then([this, onDone] { Popup::hide(removingAfter(*this, onDone), true); });
}

Task PopupWorldPreview::unroll() {
    co_await moveRollers(openOffset_);
    for (DisplayObject* label : tableLabels_) {
        // The first label comes at once and the others 100 ms apart. Their 500 ms zooms are not
        // awaited and so overlap.
        if (label != tableLabels_.front())
            co_await wait(100ms);
        label->isVisible = true;
        toolkit().effect.zoomInAppear(*label, 500ms);
    }
    moveAnim();
}

Task PopupWorldPreview::moveAnim() {
    const Task walk = walkAlong(*anim_, pathDots_, 250ms);
    co_await walk;
    co_await wait(350ms);
    hide();
}

Task PopupWorldPreview::moveRollers(float offset) {
    game_.sounds.playSound("u38");
    // Starts from where the rollers stand now, so the same movement serves opening and closing.
    const Transition roll =
        tween({.time = 350ms, .easing = easing::inQuad},
              [this, from = scroll2_.x, offset](float t) { placeRollers(std::lerp(from, offset, t)); });
    co_await roll;
}

void PopupWorldPreview::placeRollers(float offset) {
    scroll1_.x = -offset;
    scroll2_.x = offset;
    Mask& window = *maskGroup_.mask();
    // The window reaches 2 units past the middle of each roller. An offset of 200 needs 404 units,
    // which is a scale of 4 for a mask 101 wide.
    window.xScale = (2 * offset + 4) / window.size.width;
}

} // namespace kipzo
