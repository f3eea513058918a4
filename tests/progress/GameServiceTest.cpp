/*
 * Follows the sign-in to the game service and the achievements that depend on it. Signing in is a
 * chain of init, login and player, in which each request is made only after a good reply to the
 * one before; the scripted service notes the requests and holds them until a test replies.
 * Achievement counters live in the user data and run on without the service, but an unlock needs
 * its confirmation.
 */
#include "progress/LoopbackServer.hpp"
#include "progress/Progress.hpp"
#include "progress/ScriptedServices.hpp"
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

namespace {

using enum Achievement;
using testing::ElementsAre;
using testing::IsEmpty;

struct GameNetwork : ToolkitFixture {
    LoopbackServer server;
    ScriptedGameService service{events};
    std::optional<Progress> progress;

    GameNetwork() { start(true); }

    // Stands for a new run of the game: emplace() destroys the old Progress before making the new
    // one, while the service and the toolkit stay. The platform is set first so that the new
    // Progress finds it in place.
    void start(bool isAndroid) {
        sim.system.pretendsAndroid = isAndroid;
        progress.emplace(toolkit, OutsideServices{.gameService = &service,
                                                  .connectivityHost = LoopbackServer::host,
                                                  .connectivityPort = server.port()});
    }

    GameNetworkFunction& network() { return progress->gameNetwork; }
    AchievementComponent& achievements() { return progress->achievements; }
    static std::string idOf(Achievement achievement) {
        return AchievementComponent::serviceIdentifier(achievement);
    }
    int counterOf(Achievement achievement) {
        return progress->userData.getData().achievementInfos[idOf(achievement)];
    }

    void signIn() {
        achievements().signIn(toolkit, {});
        service.replyToAll();
        news();
    }
};

TEST_F(GameNetwork, OnlyTheLatestCallbackRunsOnceWhenThePlayerIsLoaded) {
    network().setup(note("first"));
    network().setup(note("second"));
    service.replyToAll();
    // The player is already signed in, so this asks the service nothing and its callback is not
    // run.
    network().setup(note("third"));
    EXPECT_THAT(news(), ElementsAre("init", "init", "login", "login", "player", "player", "second"));
    EXPECT_TRUE(network().isConnect());
}

TEST_F(GameNetwork, AFailedLoginOrPlayerIsNoSignInAndMayBeTriedAgain) {
    // One good reply lets the login fail, two let the loading of the player fail. The next attempt
    // starts again from init.
    for (const int goodReplies : {1, 2}) {
        network().setup(note("signed in"));
        for (int i = 0; i < goodReplies; ++i)
            service.reply();
        service.reply({.isError = true});
        service.replyToAll();
        EXPECT_FALSE(network().isConnect());
    }
    EXPECT_THAT(news(), ElementsAre("init", "login", "init", "login", "player"));
}

TEST_F(GameNetwork, AFailedStartIsExplainedAndNotRepeated) {
    const std::pair<std::string, std::string> cases[] = {
        {"Service DISABLED", "Please enable Google Play Service for using leader board"},
        {"", "Can not init Google Game Service"},
        {"Too old", "Too old"}};
    for (const auto& [message, shown] : cases) {
        // A failed start is remembered for the whole run, so each case needs a new one.
        start(true);
        network().setup();
        service.reply({true, message});
        network().setup();
        EXPECT_THAT(news(), ElementsAre("init"));
        EXPECT_EQ(sim.system.alerts.back().message, shown);
    }
}

TEST_F(GameNetwork, TheScreenSignsInFirstWhenOnlineAndAlertsWhenOffline) {
    network().showListAchievements();
    service.replyToAll();
    EXPECT_THAT(news(), ElementsAre("init", "login", "player", "screen"));

    start(true);
    server.stop();
    // With true the check only answers; the alert comes from showListAchievements() below.
    EXPECT_FALSE(network().checkConnection(true));
    EXPECT_THAT(sim.system.alerts, IsEmpty());
    network().showListAchievements();
    EXPECT_THAT(news(), ElementsAre("screen"));
    EXPECT_EQ(sim.system.alerts.at(0).message, "No intenet conection, please check and try again!");
}

TEST_F(GameNetwork, OffAndroidNothingIsAskedAndAReplyAfterTheEndIsHarmless) {
    network().setup(note("signed in"));
    news();
    // The init request of the old Progress is still unanswered here, so the reply that follows
    // arrives after its end.
    start(false);
    service.replyToAll();
    network().setup(note("signed in"));
    network().showListAchievements();
    achievements().checkAchievement(WELCOME);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_TRUE(network().checkConnection());
}

TEST_F(GameNetwork, ACounterRunsOnWhileSignedOutAndUnlocksAtTheNextReportAfterwards) {
    sim.addResource("sfx/ac2.ogg", "");
    toolkit.sounds.loadSound("ac2");
    for (int i = 0; i < 12; ++i)
        achievements().checkAchievement(RIBBIT_FROG);
    EXPECT_THAT(news(), IsEmpty());

    signIn();
    // The 13th report asks for the unlock but returns false, as the service has not confirmed it
    // yet. After the reply the next call returns true and no longer counts, so the counter stays
    // at 13.
    EXPECT_FALSE(achievements().checkAchievement(RIBBIT_FROG));
    EXPECT_THAT(news(), ElementsAre(idOf(RIBBIT_FROG)));
    service.reply();
    EXPECT_TRUE(achievements().checkAchievement(RIBBIT_FROG));
    EXPECT_EQ(counterOf(RIBBIT_FROG), 13);
    EXPECT_THAT(sim.sounds, ElementsAre("ac2"));
}

TEST_F(GameNetwork, AnUnlockThatFailsOrIsUnansweredIsAskedForAgain) {
    signIn();
    achievements().unlockAchievement(WELCOME, note("done"));
    service.reply({.isError = true});
    // Neither a failed request nor one still without a reply marks the achievement as unlocked, so
    // each check asks once more. The failure does not run the callback either.
    EXPECT_FALSE(achievements().checkAchievement(WELCOME));
    EXPECT_FALSE(achievements().checkAchievement(WELCOME));
    EXPECT_THAT(news(), ElementsAre(idOf(WELCOME), idOf(WELCOME), idOf(WELCOME)));
}

TEST_F(GameNetwork, AChainCountsOnlyItsFirstLinkThatTheServiceDoesNotHave) {
    service.list = {{idOf(FIRST_DEAD), true, "Ouch"}, {idOf(IT_HURTS), false}, {"unknown", true}};
    signIn();
    EXPECT_EQ(achievements().title(FIRST_DEAD), "Ouch");
    // FIRST_DEAD is already held, so counting starts at IT_HURTS. Its unlock is confirmed on the
    // 19th death, and the 20th is the first to count for CRUEL_WORLD.
    for (int death = 1; death <= 20; ++death) {
        achievements().checkChain({FIRST_DEAD, IT_HURTS, CRUEL_WORLD});
        service.replyToAll();
    }
    EXPECT_THAT(news(), ElementsAre(idOf(IT_HURTS)));
    EXPECT_EQ(counterOf(IT_HURTS), 19);
    EXPECT_EQ(counterOf(CRUEL_WORLD), 1);
}

} // namespace

} // namespace kipzo
