/*
 * Keeps facing the hero and answers the start of a contact in one of two ways: a slam kills the
 * cactus, while another touch by an unprotected hero runs attack.
 */
#include "entities/enemies/CactusEnemy.hpp"

#include "level/hero/Player.hpp"

namespace kipzo {

CactusEnemy::CactusEnemy(LevelMap& levelMap, const LevelNode& node) : Enemy(levelMap, node) {
    haveSpear = true;
    haveAttackEffect = true;
}

void CactusEnemy::update(float, Millis) {
    if (const auto offset = toHero(); !isDisabled && offset && offset->x != 0)
        face(offset->x);
}

void CactusEnemy::collision(const Contact& contact) {
    const Entity* other = contact.otherAs<Entity>();
    if (!other || !contact.began() || isDisabled)
        return;
    if (other->isSlamming()) {
        takeOutOfPlay();
        onDeath({.delay = 1500ms});
    } else if (Player* hero = heroMet(contact); hero && !hero->isProtected()) {
        timer = attack(*hero);
    }
}

Task CactusEnemy::attack(Player& hero) {
    count(Achievement::CACTUS_LOVER);
    // Held for the whole 2 s, so that it neither pricks again nor can be slammed meanwhile.
    isDisabled = true;
    showState("attack", true);
    playSound("m19");
    // The hero may be gone after 150 ms, hence the Ref and the test.
    after(150ms, [this, victim = Ref<Player>(hero)] {
        if (victim)
            victim->onEnemyAttack(*this);
    });
    co_await wait(1s);
    showState("normal");
    co_await wait(1s);
    isDisabled = false;
}

} // namespace kipzo
