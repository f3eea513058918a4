#pragma once

#include "engine/Actor.hpp"
#include "progress/OutsideServices.hpp"

namespace kipzo {

class Analytics;
class UserDataUtility;

/// Keeps one interstitial loaded, and shows at most one in two minutes. Without an advert service it only
/// runs the callbacks.
class AdsComponent : public Actor {
public:
    static constexpr Millis minimumGap = 2min;

    AdsComponent(Engine& engine, UserDataUtility& userData, Analytics& analytics,
                 const OutsideServices& services);

    bool canShowAds() const;
    /// Does nothing when the player record forbids adverts.
    void init();
    void loadAds();
    bool isLoadedInterstitial() const { return service_ && service_->isLoaded(); }

    /// Calls back after the advert, unless the owner has gone by then, or at once when none is shown. `force`
    /// asks for one even if none is known to be loaded.
    void showAds(const Owner& owner, Callback callback, bool force = false);

private:
    bool mayShowNow(bool force);
    void onAdEvent(AdEvent event);

    UserDataUtility& userData_;
    Analytics& analytics_;
    AdService* service_;
    std::string adUnit_;
    bool isInitDone_ = false;
    Millis lastShowTime_ = -minimumGap - 1ms;
    Callback callbackShowAds_;
    Lifetime callbackOwner_;
};

} // namespace kipzo
