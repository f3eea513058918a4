/*
 * Pauses the level and locks touch, then plays the bolt in strike: it shoots down, the darkness
 * starts to flicker and the boss is given finish as its callback. That call lifts the pause and
 * the lock, so the level stands still until the boss's onThunder makes it.
 */
#include "entities/bosses/scorpion/ThunderStrike.hpp"

#include "engine/Shapes.hpp"
#include "engine/Sprite.hpp"
#include "entities/bosses/scorpion/ScorpionBoss.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr float boltGap = 30;

} // namespace

ThunderStrike::ThunderStrike(ScorpionBoss& boss) : Group(boss.engine()), map_(boss.map) {
    Game& game = map_.game;
    map_.pauseGame();
    game.toolkit.setDisableTouch(true, "thunder strike");
    game.progress.achievements.checkAchievement(Achievement::STORM_MAKER);

    auto& darkness = add<Rectangle>(game.screen.visible().size(), Color{0, 0, 0, 0.9f});
    darkness.anchorY = 1;
    // The pause may have caught the arena in the middle of a quake.
    darkness.translate(-map_.position());
    strike(darkness, boss);
}

Task ThunderStrike::strike(DisplayObject& darkness, ScorpionBoss& boss) {
    Game& game = map_.game;
    const float length = game.screen.contentHeight + 50;
    Sprite& bolt = insert(game.textures.getAnimation("thunder_anim"));
    bolt.blendMode = BlendMode::Screen;
    bolt.setScale(length / bolt.height());
    bolt.anchorY = 0;
    // With the anchor at its top, the bolt grows downwards and its tip stops 30 above boss.y.
    bolt.setPosition({boss.x, boss.y - length - boltGap});
    boss.playSound("b32");
    co_await bolt.transitionFrom({.yScale = 0.01f, .time = 100ms});

    // The bolt's own frames and the shock begin once it has reached its full length.
    bolt.play();
    // Not awaited, as its loop never ends and the lines below would not be reached.
    flicker(darkness);
    // The paused level no longer steps its skeletons.
    if (const Ref<SpineObject> shock = boss.spineOf("onAttacked"))
        everyFrame([shock](const FrameEvent& frame) { shock->updateSpine(toSeconds(frame.elapsed)); });
    boss.playSound("b33");
    boss.onThunder([this] { finish(); });
}

Task ThunderStrike::flicker(DisplayObject& darkness) {
    for (;;) {
        co_await darkness.transitionTo({.alpha = 0.5f, .time = 150ms});
        co_await darkness.transitionTo({.alpha = 1, .time = 150ms});
    }
}

void ThunderStrike::finish() {
    remove();
    map_.game.toolkit.setDisableTouch(false, "thunder strike over");
    map_.resumeGame();
}

} // namespace kipzo
