/*
 * Drives the frog through a cycle of leaps and pauses. update flies it while isThinking_ is false;
 * a platform contact then starts findMove in timer, which attacks for as long as the hero is above
 * and near, and then hops. hop clears isThinking_, which hands the frog back to update until the
 * next landing. The hero's first approach also triggers a one-time zoom scene on a paused map.
 */
#include "entities/bosses/frog/BossFrog.hpp"

#include "entities/bosses/frog/BossFrogFire.hpp"
#include "level/LevelMap.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr float vxNormal = 100 * mapScale;
constexpr float vxAction = 200 * mapScale;
constexpr float vyNormal = 500 * mapScale;
constexpr float vyAction = 600 * mapScale;
constexpr float moveRange = 150 * mapScale;
constexpr float attackRange = 400 * mapScale;
constexpr float detectRange = 500 * mapScale;
constexpr Vec2 mouth{20, -20};

} // namespace

BossFrog::BossFrog(LevelMap& levelMap, const LevelNode& node) : Enemy(levelMap, node) {
    vx = 100;
    ay = 800 * mapScale;
}

void BossFrog::update(float dt, Millis) {
    const auto offset = toHero();
    if (isDisabled || isThinking_ || !offset)
        return;
    if (!isShowedDialog_ && std::abs(offset->x) < game.screen.contentWidth / 2 &&
        std::abs(offset->y) < game.screen.contentHeight / 3)
        showDialog();
    else
        fly(dt);
}

Task BossFrog::showDialog() {
    // Set before the first wait, so that update cannot start the scene twice.
    isShowedDialog_ = true;
    setBodyActive(false);
    map.pauseGame();

    const Vec2 home = position();
    const Vec2 size{xScale, yScale};
    const auto zoom = [&](Vec2 place, float factor, TransitionParams timing) {
        timing.x = place.x;
        timing.y = place.y;
        timing.xScale = size.x * factor;
        timing.yScale = size.y * factor;
        return transitionTo(timing);
    };
    const Vec2 middle = map.contentToLocal(game.screen.center());
    co_await zoom(middle, 1.5f, {.time = 1s, .easing = easing::inQuad});
    co_await zoom(middle, 3, {.time = 500ms, .delay = 250ms});
    co_await zoom(home, 1, {.time = 1s, .delay = 2s, .easing = easing::outQuad});

    setBodyActive(true);
    map.resumeGame();
}

void BossFrog::collision(const Contact& contact) {
    if (!contact.began() || isDisabled)
        return;
    if (Player* hero = heroMet(contact)) {
        if (!hero->inInvulnerable && contact.otherElement == ELEMENT_FEET)
            onAttacked(*hero);
    } else if (kindOfOther(contact) == EntityKind::Platform) {
        showState("normal");
        // Another platform contact during the pause must not replace the running cycle.
        if (!isThinking_)
            timer = findMove();
    }
}

Task BossFrog::findMove() {
    isThinking_ = true;
    // y grows downwards, so a negative offset means above. The range test comes first and guards
    // the reading of toHero().
    const auto isHeroAboveWithin = [this](float range) { return isHeroWithin(range) && toHero()->y < 0; };
    while (isHeroAboveWithin(attackRange))
        co_await attack(toHero()->x);
    // The loop has just ruled out attackRange, so a chase means a hero above, between 400 and 500
    // * mapScale away.
    const auto chaseDx = isHeroAboveWithin(detectRange) ? std::optional(toHero()->x) : std::nullopt;
    co_await hop(chaseDx);
}

Task BossFrog::attack(float dx) {
    co_await wait(500ms);
    // The hero may be gone after the wait. dx still dates from before it, whereas y is read
    // afresh.
    const auto offset = toHero();
    if (!offset)
        co_return;
    showState("attack");
    // update does not fly while isThinking_ is set, so this speed serves the next leap, unless hop
    // turns or chases.
    head(dx > 0 ? vxAction : -vxAction);
    map.spawn<BossFrogFire>(position() + Vec2{mouth.x * xScale, mouth.y * yScale}, Vec2{dx, offset->y});
    co_await wait(1s);
    showState("normal");
}

Task BossFrog::hop(std::optional<float> chaseDx) {
    co_await wait(chaseDx ? 250ms : 500ms);
    // Turning back comes before chasing: a frog with vx = 200 * mapScale leaves with -100 *
    // mapScale.
    if (isPastEnd(moveRange))
        head(std::copysign(vxNormal, -vx));
    else if (chaseDx)
        head(*chaseDx < 0 ? -vxAction : vxAction);
    isThinking_ = false;
    showState("onAction");
    vy = chaseDx ? -vyAction : -vyNormal;
}

void BossFrog::head(float speed) {
    vx = speed;
    face(speed);
}

void BossFrog::onAttacked(Entity& attacker) {
    const bool isFatal = takeHit(attacker);
    showState("onAttacked");
    if (isFatal)
        onDeath().then([this] { revealQuestItem(); });
}

void BossFrog::revealQuestItem() {
    if (map.tableItems.empty() || !map.tableItems.front())
        return;
    Entity& item = *map.tableItems.front();
    item.setPosition(position());
    item.show();
    item.alpha = 0;
    // The body is switched on after 1 s, once the item has fully faded in.
    item.transitionTo({.alpha = 1, .time = 500ms, .delay = 500ms}).then([&item] {
        item.setBodyActive(true);
    });
}

} // namespace kipzo
