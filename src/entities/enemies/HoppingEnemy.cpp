/*
 * Switches between standing and flying through `isThinking`: landing sets it, and `takeOffAfter`
 * clears it to let `update` move the enemy again.
 */
#include "entities/enemies/HoppingEnemy.hpp"

namespace kipzo {

void HoppingEnemy::update(float dt, Millis) {
    if (!isDisabled && !isThinking)
        fly(dt);
}

void HoppingEnemy::collision(const Contact& contact) {
    if (kindOfOther(contact) == EntityKind::Platform)
        isOnPlatform_ = contact.began();
    Enemy::collision(contact);
}

void HoppingEnemy::collisionWithPlatform() {
    // Touching a second platform while it stands must not start the pause again, hence the old
    // value.
    const bool wasStanding = std::exchange(isThinking, true);
    if (std::exchange(isDropping, false)) {
        showState("onAction2", true);
        takeOutOfPlay();
        die(Ending::AfterFall);
    } else if (!wasStanding) {
        thinkOnPlatform();
    }
}

void HoppingEnemy::onAttacked(Entity& attacker) {
    hp -= attacker.dam;
    if (isThinking) {
        takeOutOfPlay();
        die(canOnScreen && diveTest(attacker) ? Ending::FlungAtScreen : Ending::Standing);
    } else {
        // It isn't disabled yet, because the landing that ends the fall has to arrive as a
        // contact.
        isDropping = true;
        stun();
        // No new contact would begin, and it would sink through the ground.
        if (isOnPlatform_)
            collisionWithPlatform();
    }
}

void HoppingEnemy::windUp(std::string_view stateName, Millis time) {
    showState(stateName, true);
    // Kept in `timer`, so a fatal hit while it stands also cancels the take-off.
    timer = takeOffAfter(time);
}

Task HoppingEnemy::takeOffAfter(Millis time) {
    co_await wait(time);
    isThinking = false;
    vy = -vyMax;
}

} // namespace kipzo
