/*
 * Drives SocialNetwork through a fake SDK that records what it is asked and lets a test play the
 * SDK's answer by handing an event to the recorded listener. A storage fake that can be locked
 * takes the place of the protected storage. Callbacks append strings to the fixture's events, and
 * news() gives a test those noted since it last asked. The fixture signs in while it is
 * constructed, so a listener is in place before a test reports its first event. The last test uses
 * a real Keyring instead, with no bus to talk to.
 */
#include "toolkit/extras/SocialNetwork.hpp"
#include "platform/sdl/Keyring.hpp"
#include "toolkit/extras/ExtrasFixture.hpp"
#include "toolkit/extras/Toast.hpp"

namespace kipzo {

namespace {

using Fields = SocialSdk::Fields;
using Result = SocialNetwork::Result;

// A later login or dialog replaces the one before, so report() answers through the listener of the
// latest login. Requests pile up instead, so that a test can count them.
struct NotingSdk : SocialSdk {
    SignIn signIn;
    std::pair<std::string, Fields> dialog;
    std::vector<Request> requests;

    void login(const SignIn& asked) override { signIn = asked; }
    void logout() override {}
    void showDialog(const std::string& kind, const Fields& fields) override { dialog = {kind, fields}; }
    void request(const Request& asked) override { requests.push_back(asked); }
    void report(const Event& event) const { signIn.listener(event); }
};

struct MemoryStorage : ProtectedStorage {
    std::map<std::string, std::string> entries;
    // While set, store() refuses and the old entry stays, but read() and remove() still work.
    bool isLocked = false;

    bool store(const std::string& key, const std::string& secret) override {
        if (!isLocked)
            entries[key] = secret;
        return !isLocked;
    }
    std::optional<std::string> read(const std::string& key) override {
        // The check comes first because operator[] would insert an empty entry and upset the tests
        // that count entries.
        return entries.contains(key) ? std::optional(entries[key]) : std::nullopt;
    }
    void remove(const std::string& key) override { entries.erase(key); }
};

struct Social : ExtrasFixture {
    NotingSdk sdk;
    MemoryStorage storage;
    Toast toast{engine};
    // Declared after sdk, storage and toast because it is built from them: members are constructed
    // in this order and destroyed in reverse. The strings return in the expected fields, such as
    // "page" as the link of a post and "hint" as an object_id.
    SocialNetwork social{
        engine, &sdk, storage, toast, {"app", "help", "ticket", "hint", "page", "icon", "Come!"}};

    Social() { social.login({note("success"), note("fail")}); }

    // Notes the request's id, its outcome and the JSON that came with it, as in `requestId ok
    // {"id":1}`. A dash marks a result without JSON, as when the answer could not be parsed.
    SocialNetwork::RequestCallback noteResult() {
        return [this](const Result& result, const std::string& id) {
            const auto& json = result.success ? result.result : result.errorMessage;
            events.push_back(id + (result.success ? " ok " : " failed ") + (json ? json->dump() : "-"));
        };
    }
};

TEST_F(Social, TheTokenIsKeptFromSignInToSignOutAndNeverPrinted) {
    const auto& log = startLog();
    EXPECT_THAT(sdk.signIn.permissions,
                ElementsAre("publish_actions", "email", "user_friends", "user_birthday"));
    // A failure does not end the listening: the sign-ins reported next still reach the callbacks.
    sdk.report(SocialSdk::SignInFailed{});
    sdk.report(SocialSdk::SignedIn{"secret1"});
    // A token that cannot be stored still counts as a successful sign-in, but "secret1" stays the
    // stored one, which the next login shows.
    storage.isLocked = true;
    sdk.report(SocialSdk::SignedIn{"secret2"});
    EXPECT_THAT(news(), ElementsAre("fail", "success", "success"));

    social.login();
    EXPECT_EQ(sdk.signIn.accessToken, "secret1");
    // A login with a stored token asks for no permissions again.
    EXPECT_THAT(sdk.signIn.permissions, IsEmpty());
    sdk.report(SocialSdk::SignInFailed{});
    social.logout(note("out"));
    // Neither the failed sign-in nor the call to logout() drops the token. It goes when the SDK
    // reports SignedOut.
    EXPECT_EQ(storage.entries.size(), 1u);
    sdk.report(SocialSdk::SignedOut{});
    // The second report finds no callback left, so "out" is noted once.
    sdk.report(SocialSdk::SignedOut{});
    EXPECT_THAT(news(), ElementsAre("out"));
    EXPECT_THAT(storage.entries, IsEmpty());
    // Both tokens contain this word, so one check covers them.
    EXPECT_THAT(log, testing::Not(Contains(testing::HasSubstr("secret"))));
}

TEST_F(Social, DialogsCarryTheirFieldsAndOnlyTheLastIsAnswered) {
    social.postToWall({.to = "7", .name = "Won", .link = "elsewhere"},
                      [&](auto&) { events.push_back("post"); });
    EXPECT_EQ(sdk.dialog.first, "feed");
    // The configured page replaces the caller's link, and the configured icon is added as the
    // picture.
    EXPECT_EQ(sdk.dialog.second,
              (Fields{{"to", "7"}, {"name", "Won"}, {"link", "page"}, {"picture", "icon"}}));
    social.requestHelp({.title = "Stuck", .type = SocialNetwork::HelpType::Hint});
    EXPECT_EQ(sdk.dialog.second,
              (Fields{{"title", "Stuck"}, {"action_type", "askfor"}, {"object_id", "hint"}}));
    social.sendHelp({.type = SocialNetwork::HelpType::Ticket});
    // An empty recipient is sent along here, while requestHelp() above leaves the field out.
    EXPECT_EQ(sdk.dialog.second, (Fields{{"to", ""}, {"action_type", "send"}, {"object_id", "ticket"}}));
    social.invitePlay({"1", "2"}, [&](const auto& answer) { events.push_back(answer.response); });
    EXPECT_EQ(sdk.dialog.second["to"], "1,2");
    EXPECT_EQ(sdk.dialog.second["data"], R"({"type":"invite"})");

    // Four dialogs were opened, but the answer goes to the invitation alone, and the post's
    // callback notes nothing. The second answer finds no callback waiting.
    sdk.report(SocialSdk::DialogResult{"first"});
    sdk.report(SocialSdk::DialogResult{"second"});
    EXPECT_THAT(news(), ElementsAre("first"));
}

TEST_F(Social, ARequestSucceedsOnlyWithJsonThatHoldsNoError) {
    // Each row is the response, the SDK's error flag and the expected note. Success takes all
    // three: no flag, a body that parses and no "error" in it.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {R"({"id":1})", false, R"(requestId ok {"id":1})"},
        {R"({"id":1})", true, R"(requestId failed {"id":1})"},
        {R"({"error":2})", false, R"(requestId failed {"error":2})"},
        {"<html>", false, "requestId failed -"}};
    for (const auto& [response, isError, outcome] : cases) {
        social.getMyInfo(noteResult());
        sdk.report(SocialSdk::RequestResult{"requestId", response, isError});
        // The same answer again must not call the callback twice.
        sdk.report(SocialSdk::RequestResult{"requestId", response, isError});
        EXPECT_THAT(news(), ElementsAre(outcome));
    }
}

TEST_F(Social, OnlyAPlainIdentifierIsDeleted) {
    // The identifier becomes the request's path, so a slash, a query, a parent step or nothing at
    // all would address something other than one apprequest.
    for (const std::string id : {"me/permissions", "1?method=post", "..", ""}) {
        social.deleteApprequest(id, noteResult());
        EXPECT_THAT(news(), ElementsAre("deleteApprequest" + id + " failed -"));
    }
    social.deleteApprequest("12_34", noteResult());
    // A count of one also proves that the four refused identifiers sent no request.
    ASSERT_EQ(sdk.requests.size(), 1u);
    EXPECT_EQ(sdk.requests[0].method + " " + sdk.requests[0].path, "DELETE 12_34");
    sdk.report(SocialSdk::RequestResult{sdk.requests[0].requestId, "true"});
    EXPECT_THAT(news(), ElementsAre("deleteApprequest12_34 ok true"));
}

TEST_F(Social, ADirectPostWaitsBehindTheIndicatorAndToastsOnlyItsSuccess) {
    const std::size_t children = stage.numChildren();
    // The error goes first, while no toast has been added: the stage must then hold `children +
    // 0`, and after the success `children + 1`.
    for (const bool isError : {true, false}) {
        social.postToMyWall({.name = "Won"}, [&](const Result&) { events.push_back("done"); });
        EXPECT_EQ(sdk.requests.back().parameters["actions"], R"({"link":"page","name":"Play now"})");
        EXPECT_TRUE(sim.system.showsActivity);
        sdk.report(SocialSdk::RequestResult{"postToMyWall", "{}", isError});
        EXPECT_FALSE(sim.system.showsActivity);
        EXPECT_EQ(stage.numChildren(), children + !isError);
        EXPECT_THAT(news(), ElementsAre("done"));
    }
}

TEST(Keyring, StoresNothingWhereNoKeyringAnswers) {
    const TemporaryFolder folder;
    // Nothing listens at a path inside a fresh folder, so connecting fails. The address is set
    // before the Keyring exists, so that it cannot pick up the real one.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.path().string() + "/none").c_str(), 1);
    Keyring keyring;
    EXPECT_FALSE(keyring.store("test", "secret"));
    EXPECT_EQ(keyring.read("test"), std::nullopt);
}

} // namespace

} // namespace kipzo
