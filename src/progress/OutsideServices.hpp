#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kipzo {

struct AdEvent {
    enum class Phase { Loaded, Shown, Other };

    Phase phase = Phase::Other;
    bool isError = false;
};

/// A platform's interstitial adverts. Like the game service, it replies on the game's thread: at once, later
/// or never.
class AdService {
public:
    virtual ~AdService() = default;

    /// The listener hears of every load, and of every advert once it has been shown.
    virtual void init(std::string_view provider, std::string_view adUnit,
                      std::function<void(AdEvent)> listener) = 0;
    virtual void load(bool isTest) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show(bool isTest) = 0;
};

struct ServiceReply {
    bool isError = false;
    std::string errorMessage;
};

struct LocalPlayer {
    std::string alias;
    std::string playerId;
};

struct ServiceAchievement {
    std::string identifier;
    bool isCompleted = false;
    std::string title;
};

/// A platform's sign-in and achievements.
class GameService {
public:
    template <class... Data>
    using Listener = std::function<void(const ServiceReply&, const Data&...)>;

    virtual ~GameService() = default;

    virtual void init(Listener<> listener) = 0;
    virtual void login(bool isUserInitiated, Listener<> listener) = 0;
    virtual void loadLocalPlayer(Listener<LocalPlayer> listener) = 0;
    virtual void loadAchievements(Listener<std::vector<ServiceAchievement>> listener) = 0;
    virtual void unlockAchievement(const std::string& identifier, Listener<> listener) = 0;
    virtual void showAchievements() = 0;
};

/// What lies outside the game, and how it is reached. As it stands, nothing leaves the machine.
struct OutsideServices {
    /// Null where the platform has none. Both outlive the game.
    AdService* adService = nullptr;
    GameService* gameService = nullptr;

    std::string adUnit;
    /// Hits are sent only when there is both an address and an identifier.
    std::string analyticsUrl;
    std::string trackingId;
    /// Otherwise hits go to the test identifier, which is the production one followed by "-test".
    bool isAnalyticsLive = true;
    /// Without a host the connectivity test fails.
    std::string connectivityHost;
    int connectivityPort = 80;
    /// The page of the game in the Android store, and that of its maker in the Apple store.
    std::string storeLink;
    std::string appleStoreLink;
    /// "apple", or any other word for the Android store.
    std::string targetStore;

    /// The hosts and identifiers of this build, without the two services.
    static OutsideServices fromBuildSettings();
};

} // namespace kipzo
