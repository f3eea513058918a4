/*
 * Holds what each achievement takes to unlock and which sound class it has, in a table fixed at
 * compile time that `ruleOf` reads by the achievement's number.
 */
#include "progress/Achievement.hpp"

#include <algorithm>
#include <array>

namespace kipzo {

namespace {

using enum Achievement;

// The second number is the sound class, the third the threshold: `BALLOON_POPER` unlocks at the
// sixth report, `WELCOME` at the first.
constexpr std::array<AchievementRule, achievementCount> rules{{
    {FIRST_DEAD, 1},
    {WELCOME, 6},
    {FIRST_KILL, 2},
    {BALLOON_POPER, 2, 6},
    {RIBBIT_FROG, 2, 10},
    {IT_HURTS, 1, 19},
    {CRUEL_WORLD, 1, 30},
    {NEVER_GIVE_UP, 1, 50},
    {THIS_IS_HELL, 1, 990},
    {IM_BACK, 5},
    {KINDLY_BUNNY, 6},
    {FRUIT_AHOLIC, 6},
    {BAKER, 6},
    {WITCH_TRAINEE, 6},
    {CRUSHER, 2, 49},
    {SNAILS_FEAR, 2, 20},
    {EATEN_BUNNY, 4, 10},
    {CACTUS_LOVER, 4, 10},
    {FIREWORK_IGNITER, 2, 10},
    {GHOST_BUSTER, 2, 10},
    {BONE_CRUSHER, 2, 10},
    {STORM_MAKER, 3, 5},
    {FAST_TALKING, 5},
    {BOX_BREAKER, 5},
    {FLAWLESS_VICTORY, 6},
    {LOLLIPOP_ADDICTED, 6, 30},
    {FIRST_TRAVEL, 5},
    {TELEKINESIS, 3, 10},
    {DEAR_DIARY, 3, 12},
    {HASTY_BUNNY, 5, 20},
    {PINWHEEL_LOVE, 5, 50},
    {DROPDOWN_LOVE, 3, 50},
    {HOLD_ON_BUNNY, 5},
    {UNSTOPPABLE, 3},
    {NINJA_BUNNY, 3},
    {EARTHSHAKER, 3, 3},
    {TASTE_OF_MUSHROOM, 3, 15},
    {PITCHER_JUMPER, 2, 10},
    {CLOUD_WALK, 3, 10},
    {STARTS_WORLD, 3, 1000},
    {MEAT_EATER, 2, 10},
    {JUMP_ON_IT, 3, 10},
    {MUMMY_REVIVAL, 3},
    {COCONUT_ATTACK, 4, 7},
    {CLUMSY_YOU, 3, 10},
    {CRACK_SEE_IT, 3},
    {HOGGY_AMBUSH, 3},
    {WATCH_YOUR_STEP, 3, 12},
    {SPIKY_FEARER, 3, 5},
    {BOX_HUNTER, 6, 10},
    {TWINKLE_TWINKLE, 3, 500},
    {RED_STAR_CLUSTER, 3, 100},
    {BLUE_ORBEL, 3, 200},
    {FEVER_HABIT, 3, 6},
    {GOLDEN_PUMPKIN, 6},
    {MAGIC_POWER, 6},
    {IMMA_NEWBIE, 6},
}};

// A row left out would leave a zeroed one at the end, which also breaks the order and so fails to
// compile.
static_assert(std::ranges::is_sorted(rules, {}, &AchievementRule::achievement), "ruleOf indexes by number");

} // namespace

// Numbers start at 1 and rows at 0, so `WELCOME`, number 2, is at index 1. A value outside the
// table makes `at` throw.
const AchievementRule& ruleOf(Achievement achievement) {
    return rules.at(static_cast<std::size_t>(achievement) - 1);
}

} // namespace kipzo
