/*
 * Sends analytics hits over real HTTP to a server on this machine and checks their text, their
 * order, and what happens to the queue when the server is slow or silent.
 */
#include "progress/LoopbackServer.hpp"
#include "progress/Network.hpp"
#include "progress/Progress.hpp"
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct AnalyticsHits : ToolkitFixture {
    LoopbackServer server;

    // Keeps a proxy set in the environment from coming between the poster and the local server.
    AnalyticsHits() { setenv("no_proxy", LoopbackServer::host, 1); }
};

TEST_F(AnalyticsHits, ArriveInOrderAndEscapedUnderOneClientIdAcrossRuns) {
    Analytics live(toolkit, {.analyticsUrl = server.url(), .trackingId = "T1"});
    live.sendEvent("Enemy Die", "Valley 2", "a&b=c", 1);
    live.sendEvent("Quit Game", "Valley 1", Analytics::defaultLabel, -1);
    const std::string first = server.answer();
    // The id is 32 hex digits and four dashes escaped as %2D, so 32 + 4 * 3 = 44 characters. With
    // the five of "&cid=" that makes the 49 cut out below.
    EXPECT_THAT(first,
                AllOf(StartsWith("POST /collect "), ContainsRegex("\nv=1&tid=T1&cid=[0-9a-fD%]{44}&t=event&"),
                      EndsWith("&ec=Enemy%20Die&ea=Valley%202&el=a%26b%3Dc&ev=1")));
    EXPECT_THAT(server.answer(), EndsWith("&ec=Quit%20Game&ea=Valley%201&el=Tolvane"));

    Analytics test(toolkit, {.analyticsUrl = server.url(), .trackingId = "T1", .isAnalyticsLive = false});
    test.sendEvent("a", "b");
    EXPECT_THAT(server.answer(), HasSubstr("&tid=T1%2Dtest" + first.substr(first.find("&cid="), 49)));
}

TEST_F(AnalyticsHits, ThoseOfTheLastMomentStillLeaveThoughNobodyAnswers) {
    {
        // The poster is destroyed at the end of this block, before the server answers anything.
        HttpPoster poster(server.url(), 1min);
        poster.post("earlier");
        poster.post("quit");
    }
    EXPECT_THAT(server.answer(), EndsWith("earlier"));
    EXPECT_THAT(server.answer(), EndsWith("quit"));
}

TEST_F(AnalyticsHits, AServerThatNeverAnswersFillsOnlyABoundedQueueAndDoesNotHoldUpTheExit) {
    std::optional<HttpPoster> poster(server.url());
    poster->post("stuck");
    // The first post must have left the queue before it is filled, or it would take one of the
    // places and the last "waiting" would be refused.
    ASSERT_TRUE(server.hasClient());
    for (std::size_t i = 0; i < HttpPoster::capacity; ++i)
        EXPECT_TRUE(poster->post("waiting"));
    EXPECT_FALSE(poster->post("dropped"));
    // Sending what waits would take minutes here.
    poster.reset();
}

} // namespace

} // namespace kipzo
