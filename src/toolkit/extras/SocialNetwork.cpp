/*
 * Passes social actions to the SDK and routes each answer back to the callback that waits for it.
 * `login` installs the one listener through which every event arrives, and the type of the event
 * picks the `handle` overload. Callbacks wait in one slot each for sign-in, sign-out and dialogs,
 * and in a map by request id for the rest. Each slot is filled before the SDK is called, so even
 * an immediate answer finds its callback.
 */
#include "toolkit/extras/SocialNetwork.hpp"

#include "engine/Engine.hpp"
#include "engine/ProtectedStorage.hpp"
#include "toolkit/extras/Toast.hpp"

#include <fmt/format.h>

namespace kipzo {

namespace {

constexpr const char* tokenKey = "socialAccessToken";
constexpr int sessionSeconds = 7200;

/// Takes a copy, since the callback may replace the slot that it came from.
template <class Function, class... Args>
void callIfSet(Function callback, const Args&... args) {
    // Calling an empty `std::function` would throw, and most callbacks here are optional.
    if (callback)
        callback(args...);
}

const std::string& orDefault(const std::string& given, const std::string& fallback) {
    return given.empty() ? fallback : given;
}

SocialSdk::Fields withoutEmpty(SocialSdk::Fields fields) {
    // Drops the key as well as the blank value, so the SDK gets no field for a text that was not
    // given.
    std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
    return fields;
}

// The ids "12" and "34" become "12,34"; an empty list becomes an empty text.
std::string joined(const std::vector<std::string>& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

bool isPlainIdentifier(std::string_view id) {
    // `all_of` holds for an empty range, so the empty id needs its own check. The characters are
    // taken as unsigned because `isalnum` is undefined for negative values, and the limit of 0x80
    // keeps the answer the same in every locale.
    return !id.empty() && std::ranges::all_of(id, [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c)) || c == '_' || c == '-';
    });
}

} // namespace

SocialNetwork::SocialNetwork(Engine& engine, SocialSdk* sdk, ProtectedStorage& storage, Toast& toast,
                             SocialSettings settings)
    : engine_(engine), sdk_(sdk), storage_(storage), toast_(toast), settings_(std::move(settings)) {}

void SocialNetwork::login(LoginCallbacks callbacks) {
    onLogin_ = std::move(callbacks);
    SocialSdk::SignIn signIn{
        .appId = settings_.appId, .accessToken = storage_.read(tokenKey), .sessionSeconds = sessionSeconds};
    // The listener can outlive this object inside the SDK, so it holds a `Ref` and drops events
    // that come once the object is gone.
    signIn.listener = [self = Ref(*this)](const SocialSdk::Event& event) {
        if (self)
            std::visit([&](const auto& kind) { self->handle(kind); }, event);
    };
    if (!signIn.accessToken)
        signIn.permissions = {"publish_actions", "email", "user_friends", "user_birthday"};
    sdk().login(signIn);
}

void SocialNetwork::logout(Callback onDone) {
    // The token is removed when the SDK reports the sign-out, not when it is asked for, and before
    // `onDone` runs. Until then a new `login` would still read the old token.
    onLogout_ = [this, onDone = std::move(onDone)] {
        storage_.remove(tokenKey);
        callIfSet(onDone);
    };
    sdk().logout();
}

void SocialNetwork::postToWall(const Post& post, DialogCallback onDone) {
    auto fields = fieldsOf(post);
    fields["to"] = post.to;
    // Has to follow `fieldsOf`, whose link it replaces: a wall post through the dialog carries the
    // default link even if the post names one.
    fields["link"] = settings_.defaultLink;
    showDialog("feed", withoutEmpty(fields), std::move(onDone));
}

void SocialNetwork::postToMyWall(const Post& post, std::function<void(const Result&)> onDone) {
    auto fields = fieldsOf(post);
    // `fieldsOf` has already put the default in place of an empty link, so the action and the post
    // lead to the same address.
    fields["actions"] = encodeJson({{"link", fields["link"]}, {"name", "Play now"}});
    // Without an SDK this switches the indicator off instead of on, since `request` will then
    // throw and no answer would come to take it down.
    engine_.system.setActivityIndicator(sessionValid());
    request({"me/feed", "POST", withoutEmpty(fields), "postToMyWall"},
            [this, onDone = std::move(onDone)](const Result& result, const std::string&) {
                engine_.system.setActivityIndicator(false);
                if (result.success)
                    toast_.show("Successfully posted on your wall ");
                callIfSet(onDone, result);
            });
}

void SocialNetwork::requestHelp(const Help& help, DialogCallback onDone) {
    showDialog("apprequests", fieldsOf(help, "askfor"), std::move(onDone));
}

void SocialNetwork::sendHelp(const Help& help, DialogCallback onDone) {
    auto fields = fieldsOf(help, "send");
    fields["to"] = joined(help.friendList);
    showDialog("apprequests", fields, std::move(onDone));
}

void SocialNetwork::invitePlay(const std::vector<std::string>& friendIds, DialogCallback onDone) {
    showDialog("apprequests",
               {{"title", "Invite your friends"},
                {"to", joined(friendIds)},
                {"message", settings_.invitation},
                {"data", encodeJson({{"type", "invite"}})}},
               std::move(onDone));
}

void SocialNetwork::getFriendList(RequestCallback callback) {
    request({"me/friends", "GET", {}, "requestFriends"}, std::move(callback));
}

void SocialNetwork::getInvitableFriendList(RequestCallback callback) {
    request({"me/invitable_friends", "GET", {}, "requestInvitableFriends"}, std::move(callback));
}

void SocialNetwork::getAllApprequests(RequestCallback callback) {
    request({"me/apprequests", "GET", {}, "getAllApprequests"}, std::move(callback));
}

void SocialNetwork::getMyInfo(RequestCallback callback) {
    request({"me", "GET", {}, "requestId"}, std::move(callback));
}

void SocialNetwork::deleteApprequest(const std::string& id, RequestCallback callback) {
    // The id is part of the key, so deletions of "12" and "34" can wait side by side without
    // taking each other's answer.
    const std::string requestId = "deleteApprequest" + id;
    // A refused id is answered before this method returns, with a result that has neither a
    // response nor an error message.
    if (isPlainIdentifier(id))
        request({id, "DELETE", {}, requestId}, std::move(callback));
    else
        callIfSet(callback, Result{}, requestId);
}

// Login, logout, dialogs and requests all reach the SDK through here, so a missing one ends in an
// exception and not in a null dereference.
SocialSdk& SocialNetwork::sdk() const {
    if (!sdk_)
        throw Error("SocialNetwork: There is no SDK on this platform");
    return *sdk_;
}

SocialSdk::Fields SocialNetwork::fieldsOf(const Post& post) const {
    return {{"name", post.name},
            {"caption", post.caption},
            {"description", post.description},
            {"link", orDefault(post.link, settings_.defaultLink)},
            {"picture", orDefault(post.picture, settings_.defaultPicture)}};
}

SocialSdk::Fields SocialNetwork::fieldsOf(const Help& help, const std::string& actionType) const {
    // The last branch takes whatever is neither help nor ticket, so a new `HelpType` would be sent
    // with the hint's object until it gets a branch of its own.
    const std::string& objectId = help.type == HelpType::Help     ? settings_.helpId
                                  : help.type == HelpType::Ticket ? settings_.ticketId
                                                                  : settings_.hintId;
    return withoutEmpty({{"title", help.title},
                         {"action_type", actionType},
                         {"message", help.message},
                         {"object_id", objectId},
                         {"data", help.data}});
}

void SocialNetwork::showDialog(const std::string& kind, const SocialSdk::Fields& fields,
                               DialogCallback onDone) {
    onDialog_ = std::move(onDone);
    sdk().showDialog(kind, fields);
}

void SocialNetwork::request(const SocialSdk::Request& request, RequestCallback callback) {
    onRequest_[request.requestId] = std::move(callback);
    sdk().request(request);
}

void SocialNetwork::handle(const SocialSdk::SignedIn& event) {
    // A failure to store the token costs only a log line: the sign-in itself has worked and is
    // still reported as a success.
    if (!storage_.store(tokenKey, event.accessToken))
        engine_.print("SocialNetwork: The access token could not be stored");
    // Unlike the other slots, this one is not emptied: the callbacks stay until the next `login`
    // replaces them.
    callIfSet(onLogin_.success);
}

void SocialNetwork::handle(const SocialSdk::SignInFailed&) {
    callIfSet(onLogin_.fail);
}

void SocialNetwork::handle(const SocialSdk::SignedOut&) {
    callIfSet(std::exchange(onLogout_, nullptr));
}

void SocialNetwork::handle(const SocialSdk::DialogResult& event) {
    // The slot is emptied before the callback runs, so a callback that opens the next dialog can
    // leave its own callback there without losing it.
    callIfSet(std::exchange(onDialog_, nullptr), event);
}

void SocialNetwork::handle(const SocialSdk::RequestResult& event) {
    engine_.print("listener graph api ---------- {}", event.requestId);
    auto response = parseJson(event.response);
    // Three things make a failure: text that is not JSON, a top-level "error" key, or the SDK's
    // own flag. So {"error": {}} fails even if the flag is not set, and lands in `errorMessage`.
    // This must be settled before the response is moved away below.
    Result result{.success = response && !response->contains("error") && !event.isError};
    (result.success ? result.result : result.errorMessage) = std::move(response);
    // Taking the entry out first lets the callback send a request with the same id again. An
    // answer whose id nobody waits for is only logged.
    if (const auto entry = onRequest_.extract(event.requestId))
        callIfSet(entry.mapped(), result, event.requestId);
}

} // namespace kipzo
