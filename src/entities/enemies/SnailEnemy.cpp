/*
 * Patrols until hit, then staggers or dies, and may rise again. The first hit swaps display states
 * under their old names, so the inherited patrol code shows the new look without knowing of it.
 * `die` ends either in removal or in lying in wait, from which `checkRespawn` and `respawn` take
 * over.
 */
#include "entities/enemies/SnailEnemy.hpp"

namespace kipzo {

// The mere presence of `canRespawn` counts, whatever its value.
SnailEnemy::SnailEnemy(LevelMap& levelMap, const LevelNode& node)
    : HorizontalEnemy(levelMap, node), canRespawn_(node.extraDatas.has("canRespawn")) {
    soundDeath = node.extraDatas.text("soundDeath").value_or("md1");
    soundRespawn = node.extraDatas.text("soundRespawn").value_or("mr1");
    timeDie = node.extraDatas.seconds("timeDie").value_or(1s);
}

void SnailEnemy::update(float dt, Millis time) {
    if (!checkRespawn())
        HorizontalEnemy::update(dt, time);
}

void SnailEnemy::onAttacked(Entity& attacker) {
    if (guardsAgainst(attacker))
        return;
    isAction = false;
    // Kept, because `onHit` has to run for fatal and survived hits alike before the two part ways.
    const bool isFatal = takeHit(attacker);
    onHit();
    if (isFatal)
        die(diveTest(attacker) && checkHasState("onScreen"));
    else
        timer = survive();
}

void SnailEnemy::onHit() {
    // Yields the old value, so only the first hit goes further.
    if (std::exchange(showStun_, true))
        return;
    replaceState("normal", "stun");
    replaceState("onAction", "onAction2");
}

void SnailEnemy::replaceState(std::string_view stateName, std::string_view replacement) {
    for (const auto& [partName, holder] : tableSprites) {
        // A part without the replacement keeps its own state rather than losing it.
        if (!holder->hasState(replacement))
            continue;
        // The old state goes first, which frees its name for the copy.
        if (holder->hasState(stateName))
            holder->state(stateName).remove();
        holder->copyDisplayState(replacement, stateName);
    }
}

Task SnailEnemy::die(bool isFlung) {
    // Kinds other than these two are recorded without an achievement.
    if (enemyType == "SnailEnemy")
        recordKill(Achievement::SNAILS_FEAR);
    else if (enemyType == "wisp")
        recordKill(Achievement::GHOST_BUSTER);
    else
        recordKill();
    giveSkillEnergy();
    if (isFlung) {
        flingAtScreen();
    } else {
        showState("onDeath", true);
        playDeathSound();
    }
    co_await wait(timeDie);

    showDeathEffect();
    // Either it stays as a remnant that can rise, or it fades and is removed. The item drops in
    // both cases.
    if (canRespawn_) {
        showState("onDeath2");
        lieInWait();
    } else {
        co_await fadeOut();
        needRemove = true;
    }
    dropItem();
}

void SnailEnemy::respawn(float) {
    showState("onRespawn", true);
    playSound(soundRespawn);
    // `baseHp`, not what is left of `hp`, so a kind that takes two hits takes two again.
    after(3s, [this] { resumePatrol(baseHp); });
}

} // namespace kipzo
