/*
 * Shows interstitial ads between other actions and makes sure that the game goes on afterwards.
 * `showAds` either keeps the caller's callback until `onAdEvent` reports the outcome, or runs it
 * at once when no ad may be shown. `init` has to come first, as loading and showing both depend on
 * it.
 */
#include "progress/AdsComponent.hpp"

#include "engine/Engine.hpp"
#include "progress/Analytics.hpp"
#include "progress/UserDataUtility.hpp"

namespace kipzo {

namespace {

constexpr std::string_view analyticsCategory = "Show ads";

std::string_view phaseName(AdEvent::Phase phase) {
    constexpr std::array names{"loaded", "shown", "other"};
    return names.at(static_cast<std::size_t>(phase));
}

} // namespace

AdsComponent::AdsComponent(Engine& engine, UserDataUtility& userData, Analytics& analytics,
                           const OutsideServices& services)
    : Actor(engine), userData_(userData), analytics_(analytics), service_(services.adService),
      adUnit_(services.adUnit) {}

bool AdsComponent::canShowAds() const {
    return userData_.checkCanShowAds();
}

void AdsComponent::init() {
    if (!service_ || !canShowAds())
        return;
    engine().print("init ads");
    service_->init("admob", adUnit_, [self = Ref(*this)](AdEvent event) {
        if (self)
            self->onAdEvent(event);
    });
    // Set before `loadAds`, which does nothing without it. For a player who gets no ads it stays
    // false, and `showAds` then just calls back.
    isInitDone_ = true;
    loadAds();
}

void AdsComponent::loadAds() {
    if (!isInitDone_)
        return;
    engine().print("load ads");
    service_->load(engine().debugMode);
}

void AdsComponent::showAds(const Owner& owner, Callback callback, bool force) {
    if (service_ && mayShowNow(force)) {
        callbackShowAds_ = std::move(callback);
        callbackOwner_ = owner.lifetime();
        lastShowTime_ = engine().now();
        service_->show(engine().debugMode);
    } else if (callback) {
        callback();
    }
}

bool AdsComponent::mayShowNow(bool force) {
    engine().print("call show ads");
    if (!isInitDone_) {
        engine().print("can't show ads show run callback");
        analytics_.sendEvent(analyticsCategory, "Dont init");
        return false;
    }
    // With nothing loaded, this occasion passes without an ad and a load is started for a later
    // one. `force` skips this test, but not the minimum gap below.
    if (!force && !isLoadedInterstitial()) {
        loadAds();
        return false;
    }
    const Millis since = engine().now() - lastShowTime_;
    engine().print("check time show ads\t{}\t{}\t{}\t{}", engine().now().count(), lastShowTime_.count(),
                   since.count(), minimumGap.count());
    const bool isDue = since > minimumGap;
    engine().print("{}", isDue ? "do show ads" : "not enough time to show Ads, so callback");
    analytics_.sendEvent(analyticsCategory, isDue ? "Do show" : "Not enough time");
    return isDue;
}

void AdsComponent::onAdEvent(AdEvent event) {
    engine().print("call back admob\tphase = {}\tisError = {}", phaseName(event.phase), event.isError);
    const bool wasShown = event.phase == AdEvent::Phase::Shown;
    // A failed load ends the wait as well, since no showing may follow it.
    if (!wasShown && !(event.phase == AdEvent::Phase::Loaded && event.isError))
        return;
    // The callback is taken out before it runs, so it runs once at most and may itself call
    // `showAds`. It is dropped if its owner has gone.
    if (const Callback callback = std::exchange(callbackShowAds_, nullptr);
        callback && callbackOwner_.isAlive())
        callback();
    if (wasShown && !event.isError)
        loadAds();
}

} // namespace kipzo
