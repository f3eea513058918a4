/*
 * Stands in for the ad and game services, writing calls as short text into a log that the test
 * owns, so that sharing one vector shows their order across both. The ad double keeps a single
 * listener for the test to call directly, while the game double queues one listener per request
 * and releases them first in, first out.
 */
#pragma once

#include "progress/OutsideServices.hpp"

#include <fmt/core.h>

#include <deque>

namespace kipzo {

/// The platform's two services, which note what they are asked and reply when a test says so.
struct ScriptedAds : AdService {
    explicit ScriptedAds(std::vector<std::string>& log) : calls(log) {}

    void init(std::string_view provider, std::string_view unit,
              std::function<void(AdEvent)> listener) override {
        calls.push_back(fmt::format("init {} {}", provider, unit));
        reply = listener;
    }
    void load(bool isTest) override { calls.push_back(isTest ? "load test" : "load"); }
    bool isLoaded() const override { return isReady; }
    void show(bool isTest) override { calls.push_back(isTest ? "show test" : "show"); }

    std::vector<std::string>& calls;
    std::function<void(AdEvent)> reply;
    bool isReady = true;
};

struct ScriptedGameService : GameService {
    explicit ScriptedGameService(std::vector<std::string>& log) : calls(log) {}

    void init(Listener<> listener) override { ask("init", listener); }
    void login(bool isUserInitiated, Listener<> listener) override {
        ask(isUserInitiated ? "login" : "quiet login", listener);
    }
    void loadLocalPlayer(Listener<LocalPlayer> listener) override {
        ask("player", [listener](const ServiceReply& reply) { listener(reply, {"Bo", "7"}); });
    }
    void loadAchievements(Listener<std::vector<ServiceAchievement>> listener) override {
        // The list is read when the reply is given, so a test may still fill it after the request
        // was made.
        ask("list", [this, listener](const ServiceReply& reply) { listener(reply, list); });
    }
    void unlockAchievement(const std::string& identifier, Listener<> listener) override {
        ask(identifier, listener);
    }
    void showAchievements() override { calls.push_back("screen"); }

    void ask(const std::string& call, Listener<> listener) {
        calls.push_back(call);
        waiting.push_back(listener);
    }
    // The listener is copied and popped before it runs, so a request it makes in turn simply joins
    // the queue. With nothing waiting, at throws.
    void reply(const ServiceReply& reply = {}) {
        const Listener<> listener = waiting.at(0);
        waiting.pop_front();
        listener(reply);
    }
    // Requests that listeners add while being answered are answered too.
    void replyToAll() {
        while (!waiting.empty())
            reply();
    }

    std::vector<std::string>& calls;
    std::deque<Listener<>> waiting;
    std::vector<ServiceAchievement> list;
};

} // namespace kipzo
