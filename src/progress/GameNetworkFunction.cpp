/*
 * Signs in by a chain of replies: setup() calls the service's init, its reply starts the login,
 * and that reply loads the local player, whose arrival is what counts as being signed in. An error
 * ends the chain. A failed init is remembered and bars further attempts, while a failed login or
 * player load leaves setup() free to start again. Off Android the service pointer is null, and the
 * requests to it are skipped without calling their listeners.
 */
#include "progress/GameNetworkFunction.hpp"

#include "engine/Engine.hpp"
#include "progress/Alerts.hpp"
#include "progress/Network.hpp"

#include <cctype>

namespace kipzo {

namespace {

std::string explainInitError(const std::string& message) {
    const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
    // Only the message is lowered, so the literal must stay in lower case. The whole text has to
    // match: "Service Disabled" does, a longer sentence does not.
    if (std::ranges::equal(message, std::string_view("service disabled"), {}, lowered))
        return "Please enable Google Play Service for using leader board";
    return message.empty() ? "Can not init Google Game Service" : message;
}

} // namespace

template <class... Data>
GameService::Listener<Data...>
GameNetworkFunction::replyTo(void (GameNetworkFunction::*method)(const ServiceReply&, const Data&...)) {
    // Data is deduced from the method, so onLocalPlayer yields a listener that also takes a
    // LocalPlayer.
    return [self = Ref(*this), method](const ServiceReply& reply, const Data&... data) {
        if (self)
            (self.get()->*method)(reply, data...);
    };
}

// isAndroid is declared before service_, so it is already set when service_ is chosen by it.
GameNetworkFunction::GameNetworkFunction(Engine& engine, const OutsideServices& services)
    : Actor(engine), isAndroid(engine.system.isAndroid()),
      service_(isAndroid ? services.gameService : nullptr), connectivityHost_(services.connectivityHost),
      connectivityPort_(services.connectivityPort) {}

bool GameNetworkFunction::checkConnection(bool silent) {
    engine().print("check network {}", silent);
    const bool isOnline = canConnect(connectivityHost_, connectivityPort_, 1s);
    if (!isOnline && !silent)
        showFailureAlert(engine().system, "Error", "No intenet conection, please check and try again!",
                         "Close");
    return isOnline;
}

void GameNetworkFunction::setup(Callback onSignedIn) {
    if (isConnect())
        return;
    // A second call before the sign-in is complete replaces the waiting callback and starts
    // another init.
    callbackLogin_ = std::move(onSignedIn);
    if (service_ && !hasInitFailed_)
        service_->init(replyTo(&GameNetworkFunction::onInit));
}

void GameNetworkFunction::showListAchievements() {
    if (!service_)
        return;
    // The callback runs once player_ is set, so the second pass finds isConnect() true and goes
    // straight to the screen.
    if (!isConnect() && checkConnection())
        setup([this] { showListAchievements(); });
    else
        service_->showAchievements();
}

void GameNetworkFunction::getAllAchievements(
    GameService::Listener<std::vector<ServiceAchievement>> listener) {
    if (service_)
        service_->loadAchievements(std::move(listener));
}

void GameNetworkFunction::unlockAchievement(const std::string& identifier, GameService::Listener<> listener) {
    if (service_)
        service_->unlockAchievement(identifier, std::move(listener));
}

void GameNetworkFunction::onInit(const ServiceReply& reply) {
    printReply("init", reply);
    if (!reply.isError) {
        service_->login(true, replyTo(&GameNetworkFunction::onLogin));
        return;
    }
    hasInitFailed_ = true;
    showFailureAlert(engine().system, "Google Game Service Error", explainInitError(reply.errorMessage),
                     "Close");
}

void GameNetworkFunction::onLogin(const ServiceReply& reply) {
    printReply("login", reply);
    if (!reply.isError)
        service_->loadLocalPlayer(replyTo(&GameNetworkFunction::onLocalPlayer));
}

void GameNetworkFunction::onLocalPlayer(const ServiceReply& reply, const LocalPlayer& player) {
    printReply("load local player", reply);
    if (reply.isError)
        return;
    engine().print("alias = {}\tplayerId = {}", player.alias, player.playerId);
    // This must come before the callback, which may test isConnect(), as the one from
    // showListAchievements() does.
    player_ = player;
    // The member is emptied before the call, so a second sign-in reply finds nothing to run.
    if (const Callback callback = std::exchange(callbackLogin_, nullptr))
        callback();
}

void GameNetworkFunction::printReply(std::string_view step, const ServiceReply& reply) const {
    engine().print("{} callback\tisError = {}\t{}", step, reply.isError, reply.errorMessage);
}

} // namespace kipzo
