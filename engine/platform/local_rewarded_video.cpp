/*
 * Simulates a rewarded video with an overlay built from UI entities. A load marks one ad unit
 * ready, a show uses that up and calls Play, and the overlay counts down until End reports back
 * through onEnd. The service then raises the reward event, if earned, and the hidden event.
 * Scripted outcomes are taken from a queue, one for each show.
 */
#include "engine/platform/local_rewarded_video.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace eng {
namespace {

// Anchor and pivot are the same point, so position is the offset between that point of the element
// and of its parent: {1, 1} with {-40, -40} sets the corner 40 units in on both axes.
UIRect& Element(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    Entity& e = parent.world().CreateEntity(name, &parent.transform());
    auto& rect = e.AddComponent<UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Text& Label(Entity& e, const char* text, float size) {
    auto& t = e.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = Alignment::MiddleCenter;
    t.bold = true;
    t.wrap = false;
    // The "X" label is as large as the close button beneath it and must not take its taps.
    t.raycastTarget = false;
    return t;
}

}  // namespace

void RewardedVideoOverlay::OnUpdate() {
    // Real time: the game's clock is stopped while a video plays.
    secondsLeft -= Time::Get().unscaledDeltaTime;
    // A negative closeAt turns this off. With 5 seconds and closeAt at 2.5, the video ends
    // halfway. It is tested before the reward, so a long frame that passes both limits still pays
    // nothing.
    if (closeAt >= 0 && secondsLeft <= closeAt) {
        End(false);
        return;
    }
    if (secondsLeft <= 0) {
        End(true);
        return;
    }
    ShowSecondsLeft();
}

void RewardedVideoOverlay::End(bool rewarded) {
    if (!onEnd) return;  // ended already
    // The callback is taken out before anything else: the guard above then stops a second End,
    // whether from the timer or the button, and the local copy outlives the component.
    auto end = std::move(onEnd);
    onEnd = nullptr;
    world().Destroy(entity());
    end(rewarded);
}

void RewardedVideoOverlay::ShowSecondsLeft() {
    // Rounded up, so 4.2 shows 5 and 0.3 shows 1; OnUpdate ends the video before a 0 could show.
    if (countdown) countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

// The overlay belongs to the world, which outlives the service only to tear itself down.
LocalRewardedVideo::~LocalRewardedVideo() {
    // onEnd captures the service; emptied, it makes a later End return at its guard.
    if (overlay_) overlay_->onEnd = nullptr;
}

void LocalRewardedVideo::Initialize() {
    initialized_ = true;
    onInitialized.Invoke();
}

void LocalRewardedVideo::LoadRewardedAd(const std::string& adUnitId) {
    ++loads_;
    // A failed load also drops a video that was ready before.
    if (failingLoads_ > 0) {
        --failingLoads_;
        ready_ = false;
        onLoadFailed.Invoke(adUnitId);
        return;
    }
    ready_ = true;
    // One slot holds the ready unit: loading B after A leaves only B ready.
    readyUnit_ = adUnitId;
    onLoaded.Invoke(adUnitId);
}

bool LocalRewardedVideo::IsRewardedAdReady(const std::string& adUnitId) const {
    return initialized_ && ready_ && readyUnit_ == adUnitId && !isShowing();
}

void LocalRewardedVideo::ShowRewardedAd(const std::string& adUnitId) {
    // The queued outcome is consumed even if no video is ready. FailToShow returns before ready_
    // is cleared, so a loaded video can still be shown next time.
    const ShowOutcome outcome = shows_.empty() ? ShowOutcome::Watch : shows_.front();
    if (!shows_.empty()) shows_.pop_front();
    if (outcome == ShowOutcome::FailToShow || !IsRewardedAdReady(adUnitId)) {
        onDisplayFailed.Invoke(adUnitId);
        return;
    }
    ready_ = false;  // a video is watched once
    // Played before the event, so listeners of onDisplayed already find isShowing() true.
    Play(adUnitId, outcome == ShowOutcome::CloseEarly);
    onDisplayed.Invoke(adUnitId);
}

void LocalRewardedVideo::Play(const std::string& adUnitId, bool closeEarly) {
    Entity& root = world_.CreateEntity(kOverlayName);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortOrder = kSortOrder;
    // The dark screen catches every tap, so nothing of the game beneath is touched.
    UIRect& screen = root.world().CreateEntity("Screen", &root.transform()).AddComponent<UIRect>();
    screen.Stretch();
    screen.entity().AddComponent<Image>().color = Color{0.02f, 0.02f, 0.04f, 0.94f};
    Label(Element(screen.entity(), "Title", {0.5f, 0.5f}, {0, 120}, {900, 140}).entity(), "Video", 96);
    Entity& count = Element(screen.entity(), "Countdown", {0.5f, 0.5f}, {0, -60}, {900, 100}).entity();
    Entity& close = Element(screen.entity(), kCloseButtonName, {1, 1}, {-40, -40}, {130, 130}).entity();
    close.AddComponent<Image>().color = Color{0.35f, 0.35f, 0.38f, 1};
    Label(Element(close, "X", {0.5f, 0.5f}, {}, {130, 130}).entity(), "X", 72);

    auto& overlay = root.AddComponent<RewardedVideoOverlay>();
    overlay.countdown = &Label(count, "", 60);
    overlay.secondsLeft = kVideoSeconds;
    if (closeEarly) overlay.closeAt = kVideoSeconds / 2;
    // Fills the label before the first update; it needs countdown and secondsLeft set above.
    overlay.ShowSecondsLeft();
    overlay.closeButton = &close.AddComponent<Button>();
    overlay.onEnd = [this, adUnitId](bool rewarded) {
        // Cleared first, so listeners see isShowing() false and may load and show again. The
        // reward comes before onHidden.
        overlay_ = nullptr;
        if (rewarded) onRewardReceived.Invoke(adUnitId);
        onHidden.Invoke(adUnitId);
    };
    overlay.Listen(overlay.closeButton->onClick, [&overlay] { overlay.End(false); });
    overlay_ = &overlay;
}

}  // namespace eng
