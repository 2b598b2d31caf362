#pragma once
// The game's one gateway to rewarded videos. Every reward button calls ShowVideoAds with a
// callback; the engine's time scale is 0 while a video plays. One video is kept loaded ahead
// (failed loads retried after 2, 4, ... 64 s). When no video is ready the answer is false at
// once, so nothing is granted for a video that did not play; a video closed before its reward
// answers nothing. The service's key and ad unit ids are settings of the data folder
// ("ads_settings.json"), checked when read; our local stand-in serves without them.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/rewarded_video.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

namespace game {

struct Ads_Settings {
    std::string sdkKey;           // 86 letters and digits
    std::string adUnitIdAndroid;  // 16 lower-case hexadecimal digits
    std::string adUnitIdiOS;      // same form
    template <class V> void visit(V& v) {
        v("sdkKey", sdkKey);
        v("adUnitIdAndroid", adUnitIdAndroid);
        v("adUnitIdiOS", adUnitIdiOS);
    }
    static constexpr std::size_t kSdkKeyLength = 86;
    static constexpr std::size_t kAdUnitIdLength = 16;
    static bool IsSdkKey(const std::string& s);
    static bool IsAdUnitId(const std::string& s);
    // The settings file's values; a value of the wrong form is logged (never its text) and left
    // empty. A missing file gives empty settings.
    static Ads_Settings Read(const std::string& fileName);
};

class Ads : public eng::Component, public eng::Singleton<Ads> {
public:
    // How a request for a video ended: watched to its reward, closed before it, or none shown.
    enum class Video_Outcome { Watched, ClosedEarly, Failed };
    using OnVideoAdsCallback = eng::StaticEvent<bool>;
    using OnVideoOutcome = eng::StaticEvent<Video_Outcome>;
    using VideoAdsCallback = std::function<void(bool isSuccess)>;
    using eng::Singleton<Ads>::Get;
    using eng::Singleton<Ads>::Instance;

    static OnVideoAdsCallback onVideoAdsCallback;  // every answer to a caller, true or false
    static OnVideoOutcome onVideoOutcome;          // every request's end, answered or not
    static constexpr const char* kSettingsFile = "/ads_settings.json";
    static constexpr int kMaxRetryPower = 6;

    std::string sdkKey;
    std::string adUnitIdAndroid;
    std::string adUnitIdiOS;
    int retryAttempt = 0;
    bool isVideoAdsReady = false;
    VideoAdsCallback videoAdsCallback;  // of the latest show; replaced by the next

    // Our desktop and headless builds play the part of the editor: the Android unit serves.
    const std::string& adUnitId() const { return adUnitIdAndroid; }
    // The wait before the next load after `retryAttempt` failures in a row: 2^min(6, n) s.
    static float RetryDelay(int retryAttempt);

    void ShowVideoAds(VideoAdsCallback callback);
    void LoadRewardedAd();
    void Initialize();
    void InitializeCallback() { LoadRewardedAd(); }
    eng::RewardedVideo& service() { return *service_; }
    // A shown video has not yet told how it ended.
    bool IsPlaying() const { return isPlaying_; }

    void OnCreate() override;
    void OnStart() override { Initialize(); }

private:
    void Answer(bool isSuccess);
    void SetTimeScale(float scale);
    void OnLoaded();
    void OnLoadFailed();
    void OnHidden();
    void OnDisplayFailed();
    void OnRewardReceived();
    void EndVideo(Video_Outcome outcome);

    std::unique_ptr<eng::RewardedVideo> service_;
    bool isPlaying_ = false;  // a shown video has not yet told how it ended
};

}  // namespace game
