/*
 * Checks when an advert is asked for and when the game may go on, with a scripted service that
 * replies on demand. Service calls, analytics actions and the continue callback land in one list,
 * so their order is tested too; news() hands over what has gathered since it was last called.
 */
#include "progress/Progress.hpp"
#include "progress/ScriptedServices.hpp"
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = AdEvent::Phase;

struct Ads : ToolkitFixture {
    ScriptedAds service{events};
    Progress progress{toolkit, {.adService = &service, .adUnit = "unit"}};

    Ads() {
        progress.analytics.sent.connect(
            toolkit, [this](const AnalyticsEvent& event) { events.push_back(event.action); });
    }

    std::vector<std::string> exitStage() {
        progress.ads.showAds(toolkit, note("continue"));
        return news();
    }
};

TEST_F(Ads, AtMostOneIsShownInTwoMinutesAndTheGameWaitsForIt) {
    progress.ads.init();
    EXPECT_THAT(exitStage(), ElementsAre("init admob unit", "load", "Do show", "show"));
    service.reply({Phase::Loaded});
    sim.run(1min);
    // Only 60 s have passed since the first advert, so this caller goes on at once, while the
    // first one still waits for Shown.
    EXPECT_THAT(exitStage(), ElementsAre("Not enough time", "continue"));
    service.reply({Phase::Shown});
    EXPECT_THAT(news(), ElementsAre("continue", "load"));

    // 60 + 61 = 121 s, just past the two minutes.
    sim.run(61s);
    engine.debugMode = true;
    EXPECT_THAT(exitStage(), ElementsAre("Do show", "show test"));
}

TEST_F(Ads, AFailureReleasesTheGameOnceAndAsksForNoMore) {
    progress.ads.init();
    for (const Phase phase : {Phase::Loaded, Phase::Shown}) {
        exitStage();
        service.reply({phase, true});
        service.reply({phase, true});
        EXPECT_THAT(news(), ElementsAre("continue"));
        // Without this wait the second advert would be refused for time, and exitStage() would
        // already have taken the continue.
        sim.run(121s);
    }
}

TEST_F(Ads, WithoutPermissionAnAdvertOrAServiceTheGameGoesOnAtOnce) {
    progress.userData.getData().canShowAds = false;
    progress.ads.init();
    EXPECT_THAT(exitStage(), ElementsAre("Dont init", "continue"));

    progress.userData.getData().canShowAds = true;
    progress.ads.init();
    news();
    service.isReady = false;
    EXPECT_THAT(exitStage(), ElementsAre("load", "continue"));

    Progress desktop(toolkit);
    listen(desktop.analytics.sent, "event");
    desktop.ads.init();
    desktop.ads.showAds(toolkit, note("continue"));
    EXPECT_THAT(news(), ElementsAre("continue"));
}

TEST_F(Ads, ALateReplyDoesNotReachACallerThatHasGone) {
    progress.ads.init();
    // The temporary Owner is gone at the end of this statement, so the failure below, which would
    // otherwise release the caller, has nobody to call.
    progress.ads.showAds(Owner(), note("continue"));
    news();
    service.reply({Phase::Shown, true});
    EXPECT_THAT(news(), IsEmpty());
}

} // namespace

} // namespace kipzo
