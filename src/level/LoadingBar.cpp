/*
 * Shows the loading screen: a background, a bar whose middle piece stretches, and a creature that
 * moves with its end. Progress reaches LoadingBar through setProgress, which animates the scale of
 * the middle piece and has followBody place the tail and the runner after it at each step. The
 * runner is stepped by setProgress itself, so it moves only while such a task is running.
 */
#include "level/LoadingBar.hpp"

#include "effects/SpineObject.hpp"
#include "engine/Text.hpp"
#include "level/LoadingTips.hpp"
#include "level/RegionBackground.hpp"
#include "popups/Game.hpp"

namespace kipzo {

struct LoadingBar::Runner {
    std::string_view loading;
    std::string_view loadDone;
    Millis loadDoneTime;
    float scale;
    Vec2 delta;
};

// The region's number is the index, so rows must stand in the order of the regions, with one for
// each. The table is static because the bar keeps a reference to its row.
const LoadingBar::Runner& LoadingBar::runnerFor(Game& game) {
    static constexpr Runner loadingRunners[] = {
        {"loading_valley_snail", "load_done_valley_snail", 2000ms, 0.71f, {32, -39}},
        {"loading_forest_hog", "load_done_forest_hog", 2000ms, 0.65f, {38, -40}},
        {"loading_desert_skeleton", "load_done_desert_skeleton", 1700ms, 0.8f, {38, -28}},
    };
    return loadingRunners[static_cast<std::size_t>(currentRegion(game))];
}

// maxWidth_ is computed from the pieces and so must stay declared after them. A background 400
// wide with ends of 10 and 20 leaves 370 for the body.
LoadingBar::LoadingBar(Game& game)
    : Group(game.engine), animData_(runnerFor(game)),
      bg_(insert(game.textures.getSprite("loadingbar_bg.png"))),
      start_(add<Image>("gfx/hd/loadingbar_start.png")), body_(add<Image>("gfx/hd/loadingbar_mid.png")),
      tail_(add<Image>("gfx/hd/loadingbar_end.png")), anim_(add<Widget>()),
      maxWidth_(bg_.width() - start_.width() - tail_.width()) {
    // With the anchor at the left edge, scaling the body extends it to the right only.
    bg_.anchorX = start_.anchorX = body_.anchorX = 0;
    body_.x = start_.width();
    body_.xScale = 0.01f * maxWidth_ / body_.width();

    // Both skeletons are made up front, so the finish merely switches the display state.
    for (const auto& [state, skeleton] :
         {std::pair{"loading", animData_.loading}, {"loadDone", animData_.loadDone}})
        anim_.addDisplayState(state, game.effects.spines.createSpineObject(std::string(skeleton), 1, true))
            .setScale(animData_.scale);
    showRunner("loading", false);
    followBody();
}

// Await one call before starting another: two at once would step the runner twice a frame.
Task LoadingBar::setProgress(float fraction, Millis time) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    Connection running = everyFrame([this](const FrameEvent& frame) {
        // A frame of 200 ms, as heavy loading can cause, advances the runner by 16 ms instead of
        // making it jump. The state is looked up anew each time, so the bow is stepped as well.
        anim_.state<SpineObject>(anim_.displayState())
            .updateSpine(toSeconds(frame.elapsed > 50ms ? 16ms : frame.elapsed));
    });
    const Transition slide =
        body_.transitionTo({.xScale = fraction * maxWidth_ / body_.width(), .time = time})
            .onStep([this](float) { followBody(); });
    co_await slide;
    // The exact comparison works because the clamp turns anything above 1 into 1.
    if (fraction == 1) {
        showRunner("loadDone", true);
        co_await wait(animData_.loadDoneTime);
    }
    // Disconnected last, since the bow needs the frames too.
    running.disconnect();
}

void LoadingBar::followBody() {
    // The tail is placed by its centre, hence the half width: a body from 10 with a drawn width of
    // 185 ends at 195, and a tail 20 wide goes to 205.
    tail_.x = body_.x + body_.width() * body_.xScale + tail_.width() / 2;
    anim_.setPosition(Vec2{tail_.x, 0} + animData_.delta);
}

void LoadingBar::showRunner(std::string_view state, bool once) {
    anim_.setDisplayState(state);
    anim_.state<SpineObject>(state).play(once);
}

LoadingGroup::LoadingGroup(Game& game) : Group(game.engine) {
    insert(newRegionBackground(game));

    loadingBar_ = add<LoadingBar>(game);
    loadingBar_->setPosition({-loadingBar_->width() / 2, 200});

    // A map without hints leaves the screen with no text, and pick is not called on an empty list.
    const auto tips = loadingTips(game.userData.getCurrentMap());
    if (tips.empty())
        return;
    engine().reseedFromWallClock();
    const TextStyle style{
        .font = screenFont, .size = 26, .outlineWidth = 3, .outlineColor = Color::fromBytes(77, 42, 30)};
    add<Text>(std::string(engine().random.pick(tips)), style).y = 265;
}

} // namespace kipzo
