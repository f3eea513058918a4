#pragma once

#include "engine/Json.hpp"
#include "progress/Areas.hpp"

#include <map>

namespace kipzo {

/// What a boss teaches: the rolling attack and the foot slam.
enum class SkillKind { Roll = 1, Foot = 2 };

struct Skill {
    static constexpr int fullMana = 100;

    SkillKind kind = SkillKind::Roll;
    /// What a use needs, and the most that the skill holds.
    int requireMana = fullMana;
    int currentMana = fullMana;

    /// "roll" or "foot".
    std::string_view name() const { return kind == SkillKind::Roll ? "roll" : "foot"; }
    /// How the names of its button's pictures begin.
    std::string_view image() const { return kind == SkillKind::Roll ? "roll" : "slam"; }

    friend bool operator==(const Skill&, const Skill&) = default;
};

struct PlayerSettings {
    bool bgm = true;
    bool sfx = true;
    bool activeSnow = true;

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

/// The player record: all that is carried from stage to stage and from run to run.
struct UserData {
    static constexpr int maxLives = 6;
    static constexpr int maxCoins = 99;
    /// What `numLife` holds after a game over, until the next stage hands out a fresh set.
    static constexpr int livesAfterGameOver = -1;

    MapRecord currentMap{"Tutorial", 1};
    MapRecord preMap{std::string(skyArea), 1};
    int numCoin = 0;
    int numLife = 3;
    std::map<std::string, int, std::less<>> items;
    bool isCompleted = false;
    bool canShowAds = true;
    /// The counters of counted achievements, by service identifier.
    std::map<std::string, int, std::less<>> achievementInfos;
    /// In the order learned.
    std::vector<Skill> skills;
    PlayerSettings setting;

    /// Never fails: a member that is missing, of the wrong type or out of range takes its default, and a
    /// stage that the game lacks becomes the first of its area.
    static UserData fromJson(const Json& record);
    Json toJson() const;

    friend bool operator==(const UserData&, const UserData&) = default;
};

} // namespace kipzo
