#pragma once

#include "engine/Actor.hpp"
#include "progress/OutsideServices.hpp"

namespace kipzo {

/// Signs in to the platform's game service. Off Android, or without a service, the game is never signed in
/// and only the connectivity test does anything.
class GameNetworkFunction : public Actor {
public:
    GameNetworkFunction(Engine& engine, const OutsideServices& services);

    const bool isAndroid;

    /// Once it is true it stays so.
    bool isConnect() const { return player_.has_value(); }

    /// Blocks for a second at most. Unless silent, a failure is shown to the player.
    bool checkConnection(bool silent = false);

    /// Signs in, unless that is done or the service has refused to start. Only the latest callback runs,
    /// once, and only after a sign-in that succeeded; it may come after its caller has gone.
    void setup(Callback onSignedIn = {});

    /// Shows the service's own screen, signing in first if need be.
    void showListAchievements();

    void getAllAchievements(GameService::Listener<std::vector<ServiceAchievement>> listener);
    void unlockAchievement(const std::string& identifier, GameService::Listener<> listener);

    /// The game has no leader boards and shows no players, so these do nothing.
    void submitHighScore() {}
    void getLeaderboardData() {}
    void loadAvatar() {}
    void loadPlayerPhoto() {}
    void saveCacheVipAvatar() {}

private:
    void onInit(const ServiceReply& reply);
    void onLogin(const ServiceReply& reply);
    void onLocalPlayer(const ServiceReply& reply, const LocalPlayer& player);
    void printReply(std::string_view step, const ServiceReply& reply) const;

    /// A listener that calls the method, unless the game has ended before the reply.
    template <class... Data>
    GameService::Listener<Data...> replyTo(void (GameNetworkFunction::*method)(const ServiceReply&,
                                                                               const Data&...));

    GameService* service_;
    std::string connectivityHost_;
    int connectivityPort_;
    Callback callbackLogin_;
    std::optional<LocalPlayer> player_;
    bool hasInitFailed_ = false;
};

} // namespace kipzo
