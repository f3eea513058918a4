#pragma once

#include "progress/AchievementComponent.hpp"
#include "progress/AdsComponent.hpp"
#include "progress/Analytics.hpp"
#include "progress/GameNetworkFunction.hpp"
#include "progress/UserDataUtility.hpp"

namespace kipzo {

/// Owns the player record and the game's side of every outside service. Making it starts the analytics
/// client; the record is not read until it is first asked for.
class Progress {
public:
    explicit Progress(Toolkit& toolkit, const OutsideServices& services = {});

    Analytics analytics;
    UserDataUtility userData;
    AdsComponent ads;
    GameNetworkFunction gameNetwork;
    AchievementComponent achievements;
};

} // namespace kipzo
