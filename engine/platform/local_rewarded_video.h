#pragma once
// Our stand-in for the rewarded video service: every load succeeds at once, and a show plays a
// screen-wide "video" overlay of our own that counts kVideoSeconds down on real time (the game
// stands still at time scale 0 meanwhile), pays its reward at the end and closes; its close
// button ends it early without the reward. Tests script the next loads to fail and the next
// shows to end otherwise.
#include <deque>
#include <functional>
#include <string>

#include "engine/platform/rewarded_video.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {

class Button;
class Text;
class World;

// The overlay while it plays: counts down and says how it ended.
class RewardedVideoOverlay : public Component {
public:
    float secondsLeft = 0;
    float closeAt = -1;  // a scripted early close: when secondsLeft falls to this
    Text* countdown = nullptr;
    Button* closeButton = nullptr;
    std::function<void(bool rewarded)> onEnd;

    void OnUpdate() override;
    void End(bool rewarded);
    void ShowSecondsLeft();
};

class LocalRewardedVideo : public RewardedVideo {
public:
    enum class ShowOutcome { Watch, CloseEarly, FailToShow };
    static constexpr float kVideoSeconds = 5;
    static constexpr int kSortOrder = 30000;  // above every panel of the game
    static constexpr const char* kOverlayName = "Rewarded_Video";
    static constexpr const char* kCloseButtonName = "Close";

    // The overlay shows in this world.
    explicit LocalRewardedVideo(World& world) : world_(world) {}
    ~LocalRewardedVideo() override;

    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void Initialize() override;
    void SetHasUserConsent(bool consent) override { privacy_.consent = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { privacy_.ageRestricted = restricted; }
    void SetDoNotSell(bool doNotSell) override { privacy_.doNotSell = doNotSell; }

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    // Tests: the next `count` loads fail; the next shows end as queued (unqueued: Watch).
    void ScriptLoadFailures(int count) { failingLoads_ = count; }
    void ScriptShow(ShowOutcome outcome) { shows_.push_back(outcome); }

    struct Privacy {
        bool consent = true, ageRestricted = true, doNotSell = false;  // until declared
    };
    const Privacy& privacy() const { return privacy_; }
    const std::string& sdkKey() const { return sdkKey_; }
    bool isInitialized() const { return initialized_; }
    bool isShowing() const { return static_cast<bool>(overlay_); }
    RewardedVideoOverlay* overlay() const { return overlay_.get(); }
    int loadCount() const { return loads_; }

private:
    void Play(const std::string& adUnitId, bool closeEarly);

    World& world_;
    Privacy privacy_;
    std::string sdkKey_;
    bool initialized_ = false;
    bool ready_ = false;
    std::string readyUnit_;
    int failingLoads_ = 0;
    int loads_ = 0;
    std::deque<ShowOutcome> shows_;
    Ref<RewardedVideoOverlay> overlay_;
};

}  // namespace eng
