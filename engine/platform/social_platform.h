#pragma once
// The social platform's client as the game sees it: one for the whole run of the app, so it
// stays initialised across scene loads. Initialise it (with a callback when that is done, and one
// that tells when the platform's own screens hide the game or show it again), ask whether it is
// initialised, activate the app and log an app event with text parameters. The local stand-in
// (local_social_platform.h) keeps the app events in a file of the data folder.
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

    virtual ~SocialPlatform() = default;
    virtual void Init(InitCallback onInit, HideCallback onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // No value to sum; the parameters in their order.
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;

    // The client of this run of the app, or null before one is installed. Tests start without
    // one (StaticRegistry::ResetAll drops it), as a fresh start of the app does.
    static SocialPlatform* Current();
    static void Install(std::shared_ptr<SocialPlatform> client);
};

}  // namespace eng
