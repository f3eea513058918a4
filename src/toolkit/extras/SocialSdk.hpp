#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kipzo {

/// What the social network's own library does. Every result comes back, on the game's thread, through the
/// listener of the last `login`.
class SocialSdk {
public:
    struct SignedIn {
        std::string accessToken;
    };
    /// Also when the player has cancelled.
    struct SignInFailed {};
    struct SignedOut {};
    struct DialogResult {
        std::string response;
        bool didComplete = false;
        bool isError = false;
    };
    struct RequestResult {
        std::string requestId;
        std::string response;
        bool isError = false;
    };
    using Event = std::variant<SignedIn, SignInFailed, SignedOut, DialogResult, RequestResult>;
    using Fields = std::map<std::string, std::string>;

    struct SignIn {
        std::string appId;
        std::function<void(const Event&)> listener;
        std::vector<std::string> permissions;
        std::optional<std::string> accessToken;
        int sessionSeconds = 0;
    };

    struct Request {
        std::string path;
        std::string method;
        Fields parameters;
        /// Comes back with the result.
        std::string requestId;
    };

    virtual ~SocialSdk() = default;

    virtual void login(const SignIn& signIn) = 0;
    virtual void logout() = 0;
    virtual void showDialog(const std::string& kind, const Fields& fields) = 0;
    virtual void request(const Request& request) = 0;
};

} // namespace kipzo
