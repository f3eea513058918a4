#pragma once

#include "engine/Task.hpp"
#include "progress/Achievement.hpp"
#include "progress/OutsideServices.hpp"

#include <array>
#include <initializer_list>

namespace kipzo {

class GameNetworkFunction;
class Toolkit;
class UserDataUtility;

/// Counts the occasions that the game reports and unlocks achievements with the game service. Counters live
/// in the player record; what is unlocked is known only from the service, so nothing is while the player is
/// signed out.
class AchievementComponent : public Owner {
public:
    AchievementComponent(Toolkit& toolkit, UserDataUtility& userData, GameNetworkFunction& gameNetwork)
        : toolkit_(toolkit), userData_(userData), gameNetwork_(gameNetwork) {}

    static std::string serviceIdentifier(Achievement achievement);

    /// Signs in, takes over the service's list and calls back, unless the owner has gone by then.
    void signIn(const Owner& owner, Callback onSignedIn);

    /// Forgets what was known, and takes completion and titles from the service's list.
    void initListAchievements(const std::vector<ServiceAchievement>& serviceList = {});

    bool isCompleted(Achievement achievement) const {
        return listAchievements_[indexOf(achievement)].isCompleted;
    }
    /// Empty unless the service's list gave one.
    const std::string& title(Achievement achievement) const {
        return listAchievements_[indexOf(achievement)].title;
    }

    /// Reports one occasion. True only when the achievement was unlocked before this call.
    bool checkAchievement(Achievement achievement);
    /// Reports the occasion to the first of the chain that is not unlocked yet.
    void checkChain(std::initializer_list<Achievement> chain);

    /// `onDone` runs once the service has confirmed it. Signed out, the request is forgotten.
    void unlockAchievement(Achievement achievement, Callback onDone = {});

private:
    struct Record {
        bool isCompleted = false;
        std::string title;
        bool isHidden = false;
    };

    static std::size_t indexOf(Achievement achievement) { return static_cast<std::size_t>(achievement) - 1; }

    Toolkit& toolkit_;
    UserDataUtility& userData_;
    GameNetworkFunction& gameNetwork_;
    std::array<Record, achievementCount> listAchievements_;
};

} // namespace kipzo
