#pragma once

#include "engine/Json.hpp"
#include "engine/Task.hpp"
#include "toolkit/extras/SocialSdk.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

class ProtectedStorage;
class Toast;

/// How the app is known on the social network.
struct SocialSettings {
    std::string appId;
    /// The objects that friends ask for and send.
    std::string helpId;
    std::string ticketId;
    std::string hintId;
    std::string defaultLink;
    std::string defaultPicture;
    std::string invitation = "Come and bounce with me in Kipzo!";
};

/// Sign-in, posts, app requests and friends. One dialog, and one request of each kind, is awaited at a time:
/// a second takes over the answer of the first. The access token is kept in protected storage only.
class SocialNetwork : public Owner {
public:
    enum class HelpType { Help, Ticket, Hint };

    struct Result {
        bool success = false;
        std::optional<Json> result;
        /// The response to a failed request, if it is JSON.
        std::optional<Json> errorMessage;
    };
    using DialogCallback = std::function<void(const SocialSdk::DialogResult&)>;
    using RequestCallback = std::function<void(const Result&, const std::string& requestId)>;

    struct LoginCallbacks {
        Callback success;
        Callback fail;
    };

    /// Empty texts are not sent; an empty link or picture means the default one.
    struct Post {
        /// For `postToWall` only.
        std::string to;
        std::string name;
        std::string caption;
        std::string description;
        /// For `postToMyWall` only.
        std::string link;
        std::string picture;
    };

    struct Help {
        /// For `sendHelp` only.
        std::vector<std::string> friendList;
        std::string title;
        std::string message;
        HelpType type = HelpType::Help;
        std::string data;
    };

    /// `sdk` is null on a platform without one, where whatever needs it throws.
    SocialNetwork(Engine& engine, SocialSdk* sdk, ProtectedStorage& storage, Toast& toast,
                  SocialSettings settings);

    /// Whether the SDK is there, signed in or not.
    bool sessionValid() const { return sdk_ != nullptr; }

    /// Reuses the stored token, or else asks for permissions.
    void login(LoginCallbacks callbacks = {});
    void logout(Callback onDone = {});

    void postToWall(const Post& post, DialogCallback onDone = {});
    /// Posts without a dialog, behind the activity indicator, and tells of its success in a toast.
    void postToMyWall(const Post& post, std::function<void(const Result&)> onDone = {});

    void requestHelp(const Help& help, DialogCallback onDone = {});
    void sendHelp(const Help& help, DialogCallback onDone = {});
    void invitePlay(const std::vector<std::string>& friendIds, DialogCallback onDone = {});

    void getFriendList(RequestCallback callback);
    void getInvitableFriendList(RequestCallback callback);
    void getAllApprequests(RequestCallback callback);
    void getMyInfo(RequestCallback callback);
    /// The id becomes a path, so anything but letters, digits, "_" and "-" fails at once, unsent.
    void deleteApprequest(const std::string& id, RequestCallback callback = {});

private:
    SocialSdk& sdk() const;
    SocialSdk::Fields fieldsOf(const Post& post) const;
    SocialSdk::Fields fieldsOf(const Help& help, const std::string& actionType) const;
    void showDialog(const std::string& kind, const SocialSdk::Fields& fields, DialogCallback onDone);
    void request(const SocialSdk::Request& request, RequestCallback callback);

    void handle(const SocialSdk::SignedIn& event);
    void handle(const SocialSdk::SignInFailed& event);
    void handle(const SocialSdk::SignedOut& event);
    void handle(const SocialSdk::DialogResult& event);
    void handle(const SocialSdk::RequestResult& event);

    Engine& engine_;
    SocialSdk* sdk_;
    ProtectedStorage& storage_;
    Toast& toast_;
    SocialSettings settings_;

    LoginCallbacks onLogin_;
    Callback onLogout_;
    DialogCallback onDialog_;
    std::map<std::string, RequestCallback> onRequest_;
};

} // namespace kipzo
