#pragma once

#include <optional>

namespace kipzo {

/// The numbers are part of the service identifiers, and so of save files: never renumber them.
enum class Achievement {
    FIRST_DEAD = 1,
    WELCOME,
    FIRST_KILL,
    BALLOON_POPER,
    RIBBIT_FROG,
    IT_HURTS,
    CRUEL_WORLD,
    NEVER_GIVE_UP,
    THIS_IS_HELL,
    IM_BACK,
    KINDLY_BUNNY,
    FRUIT_AHOLIC,
    BAKER,
    WITCH_TRAINEE,
    CRUSHER,
    SNAILS_FEAR,
    EATEN_BUNNY,
    CACTUS_LOVER,
    FIREWORK_IGNITER,
    GHOST_BUSTER,
    BONE_CRUSHER,
    STORM_MAKER,
    FAST_TALKING,
    BOX_BREAKER,
    FLAWLESS_VICTORY,
    LOLLIPOP_ADDICTED,
    FIRST_TRAVEL,
    TELEKINESIS,
    DEAR_DIARY,
    HASTY_BUNNY,
    PINWHEEL_LOVE,
    DROPDOWN_LOVE,
    HOLD_ON_BUNNY,
    UNSTOPPABLE,
    NINJA_BUNNY,
    EARTHSHAKER,
    TASTE_OF_MUSHROOM,
    PITCHER_JUMPER,
    CLOUD_WALK,
    STARTS_WORLD,
    MEAT_EATER,
    JUMP_ON_IT,
    MUMMY_REVIVAL,
    COCONUT_ATTACK,
    CLUMSY_YOU,
    CRACK_SEE_IT,
    HOGGY_AMBUSH,
    WATCH_YOUR_STEP,
    SPIKY_FEARER,
    BOX_HUNTER,
    TWINKLE_TWINKLE,
    RED_STAR_CLUSTER,
    BLUE_ORBEL,
    FEVER_HABIT,
    GOLDEN_PUMPKIN,
    MAGIC_POWER,
    IMMA_NEWBIE,
};

inline constexpr int achievementCount = static_cast<int>(Achievement::IMMA_NEWBIE);

struct AchievementRule {
    Achievement achievement;
    /// The unlock plays the effect "ac" followed by this.
    int soundClass;
    /// How many reports it takes; without one, the first unlocks it and nothing is counted.
    std::optional<int> threshold;
};

const AchievementRule& ruleOf(Achievement achievement);

} // namespace kipzo
