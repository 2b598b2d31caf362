/*
 * Plays rewarded videos and tells the game how they ended. OnCreate reads the keys and connects
 * the service's events, so it has to run before Initialize, which starts the service and with it
 * the first load. After a video closes or fails to display, the next one is loaded. ShowVideoAds
 * stops game time and keeps the caller's callback; the service's events later set time going again
 * and report the outcome.
 */
#include "game/foundation/ads.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/local_rewarded_video.h"
#include "engine/scene/world.h"

namespace game {

Ads::OnVideoAdsCallback Ads::onVideoAdsCallback;
Ads::OnVideoOutcome Ads::onVideoOutcome;

bool Ads_Settings::IsSdkKey(const std::string& s) {
    // The character is taken as unsigned because isalnum is undefined for negative values, which a
    // plain char can hold.
    return s.size() == kSdkKeyLength &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool Ads_Settings::IsAdUnitId(const std::string& s) {
    return s.size() == kAdUnitIdLength && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

Ads_Settings Ads_Settings::Read(const std::string& fileName) {
    Ads_Settings settings;
    const std::optional<std::string> text = eng::Files::Current().ReadText(fileName);
    if (!text) return settings;
    // ReadOverwrite writes into settings, so a failed read returns a fresh object instead of one
    // that may be half filled.
    if (eng::json::ReadStatus st = eng::json::ReadOverwrite(*text, settings); !st) {
        eng::Log::Warning("Ads >> " + fileName + " is not readable (" + st.error + "); no key or ad unit is set");
        return {};
    }
    // The key is a secret: a wrong one is named, never shown.
    if (!settings.sdkKey.empty() && !IsSdkKey(settings.sdkKey)) {
        eng::Log::Warning("Ads >> sdkKey is not 86 letters and digits; left unset");
        settings.sdkKey.clear();
    }
    for (auto [id, name] : {std::pair{&settings.adUnitIdAndroid, "adUnitIdAndroid"},
                            std::pair{&settings.adUnitIdiOS, "adUnitIdiOS"}}) {
        // An empty id simply means not set and draws no warning. A malformed one is cleared alone,
        // so the other settings stay in use.
        if (id->empty() || IsAdUnitId(*id)) continue;
        eng::Log::Warning(std::string("Ads >> ") + name + " is not 16 lower-case hexadecimal digits; left unset");
        id->clear();
    }
    return settings;
}

// The wait doubles with each failure: attempt 1 gives 2 seconds and attempt 3 gives 8, as long as
// kMaxRetryPower is at least 3. From that cap on it stays the same.
float Ads::RetryDelay(int attempt) { return std::exp2(static_cast<float>(std::min(kMaxRetryPower, attempt))); }

void Ads::OnCreate() {
    SetInstance();
    isVideoAdsReady = false;
    Ads_Settings settings = Ads_Settings::Read(kSettingsFile);
    sdkKey = std::move(settings.sdkKey);
    adUnitIdAndroid = std::move(settings.adUnitIdAndroid);
    adUnitIdiOS = std::move(settings.adUnitIdiOS);
    service_ = std::make_unique<eng::LocalRewardedVideo>(world());
    eng::RewardedVideo& s = *service_;
    using Unit = const std::string&;
    Listen(s.onInitialized, [this] { LoadRewardedAd(); });
    Listen(s.onLoaded, [this](Unit) { OnLoaded(); });
    Listen(s.onLoadFailed, [this](Unit) { OnLoadFailed(); });
    Listen(s.onHidden, [this](Unit) { OnHidden(); });
    Listen(s.onDisplayFailed, [this](Unit) { OnDisplayFailed(); });
    Listen(s.onRewardReceived, [this](Unit) { OnRewardReceived(); });
}

void Ads::Initialize() {
    service_->SetSdkKey(sdkKey);
    service_->Initialize();
    service_->SetHasUserConsent(false);
    service_->SetIsAgeRestrictedUser(false);
    service_->SetDoNotSell(true);
}

void Ads::LoadRewardedAd() {
    // From the request until onLoaded no ad counts as ready, so a show asked for in between takes
    // the failure path.
    isVideoAdsReady = false;
    service_->LoadRewardedAd(adUnitId());
}

void Ads::OnLoaded() {
    isVideoAdsReady = true;
    retryAttempt = 0;
}

void Ads::OnLoadFailed() {
    // Counted before the delay is worked out, so the first retry waits 2 seconds and not 1; a
    // successful load sets the count back to 0.
    ++retryAttempt;
    CallLater("LoadRewardedAd", RetryDelay(retryAttempt), [this] { LoadRewardedAd(); });
}

void Ads::OnHidden() {
    SetTimeScale(1);
    // The reward comes before the close; a close without it ended the video early.
    if (isPlaying_) EndVideo(Video_Outcome::ClosedEarly);
    LoadRewardedAd();
}

void Ads::OnDisplayFailed() {
    SetTimeScale(1);
    if (isPlaying_) EndVideo(Video_Outcome::Failed);
    LoadRewardedAd();
}

void Ads::OnRewardReceived() {
    SetTimeScale(1);
    // Cleared before the answer, so that the close which follows does not report the watched video
    // as closed early.
    isPlaying_ = false;
    Answer(true);
    onVideoOutcome.Invoke(Video_Outcome::Watched);
}

// Reports an end without a reward through the outcome event alone; videoAdsCallback is not called
// here.
void Ads::EndVideo(Video_Outcome outcome) {
    isPlaying_ = false;
    onVideoOutcome.Invoke(outcome);
}

void Ads::ShowVideoAds(VideoAdsCallback callback) {
    // Time stops before the ad is asked for. The paths that end the request set the scale to 1,
    // not to the value it had before.
    SetTimeScale(0);
    videoAdsCallback = std::move(callback);
    if (isVideoAdsReady && service_->IsRewardedAdReady(adUnitId())) {
        // Set before the call, so that an event the service sends from within it already finds the
        // video marked as playing.
        isPlaying_ = true;
        service_->ShowRewardedAd(adUnitId());
        return;
    }
    // No video played: no reward, whatever the build.
    SetTimeScale(1);
    Answer(false);
    onVideoOutcome.Invoke(Video_Outcome::Failed);
}

// The caller's own callback is answered before the event that other listeners share; without a
// callback the event still goes out.
void Ads::Answer(bool isSuccess) {
    if (videoAdsCallback) videoAdsCallback(isSuccess);
    onVideoAdsCallback.Invoke(isSuccess);
}

void Ads::SetTimeScale(float scale) { world().time().timeScale = scale; }

}  // namespace game
