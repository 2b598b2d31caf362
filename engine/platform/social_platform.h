#pragma once
// The social platform's client as the game sees it: one for the whole run of the app, so it
// stays initialised across scene loads. Initialise it (with a callback when that is done, and one
// that tells when the platform's own screens hide the game or show it again), ask whether it is
// initialised, activate the app and log an app event with text parameters; log the player in and
// out, share a link, ask friends to play and query the player's profile. The local stand-in
// (local_social_platform.h) keeps the app events and the player's account in the data folder.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class SocialPlatform {
public:
    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // A login's answer: logged in or not (cancelled), and the permissions granted.
    struct LoginResult {
        bool isLoggedIn = false;
        std::vector<std::string> grantedPermissions;
    };
    // An answer of the platform's own screens and queries: an error, a cancel, or the raw JSON
    // text of the answer (for a shared link, its post id).
    struct Result {
        std::string error;
        bool cancelled = false;
        std::string rawResult;
    };
    using LoginCallback = std::function<void(const LoginResult&)>;
    using ResultCallback = std::function<void(const Result&)>;

    virtual ~SocialPlatform() = default;
    virtual void Init(InitCallback onInit, HideCallback onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // No value to sum; the parameters in their order.
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;

    // The player's account: log in asking for read permissions, ask, log out.
    virtual void LogIn(const std::vector<std::string>& readPermissions, LoginCallback onDone) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    // Shares a link; the answer's rawResult is the post id (empty when none came back).
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                           ResultCallback onDone) = 0;
    // Asks friends to play: the answer's rawResult is {"request":..,"to":[ids..]}.
    virtual void AppRequest(const std::string& message, const std::string& title, int maxRecipients,
                            ResultCallback onDone) = 0;
    // A read query of the player's profile ("/me?fields=id" and the like), answered as JSON.
    virtual void GraphGet(const std::string& query, ResultCallback onDone) = 0;

    // The client of this run of the app, or null before one is installed. Tests start without
    // one (StaticRegistry::ResetAll drops it), as a fresh start of the app does.
    static SocialPlatform* Current();
    static void Install(std::shared_ptr<SocialPlatform> client);
};

}  // namespace eng
