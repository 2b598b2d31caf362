/*
 * Carries the flow that the timed wise man panels share. Open keeps the wise man, a bubble tap
 * links the bubble over him, and OnUpdate then draws the bar from that bubble's timer until it
 * runs out and the panel closes. The watch button hands the video's result to the derived
 * OnWatchAdsCallback, which can frame its own reward with Granted and ReturnBubble.
 */
#include "game/visitors/wiseman_timed_panel.h"

#include "game/foundation/ads.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_blocker.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker_bubble.h"

namespace game {

void Wiseman_Timed_Panel::SetUp() {
    Base_Panel::SetUp();
    if (objTutorial) objTutorial->SetActive(false);
    // A bubble is taken only if its first worker is the stored w, so Open must have run before
    // this event for the link to be made.
    Listen(Wandering_Worker_Bubble::onBubbleSelfTimerTap, [this](Wandering_Worker_Bubble* b) {
        if (b && w && b->m_FirstWorker() == w.get()) selfTimerBubble = b;
    });
    Bind(btnWatchAds, &Wiseman_Timed_Panel::OnWatchAdsBtnTap);
    Bind(btnClose, &Wiseman_Timed_Panel::OnCloseBtnTap);
}

std::string Wiseman_Timed_Panel::FillOffer(const std::string& format, const std::string& one, const std::string& two) {
    std::string text = format;
    // Replaces the first occurrence of each mark, {1} before {2}; a format lacking a mark keeps
    // the rest unchanged. "x{1} for {2}" with 3 and 5 becomes "x3 for 5".
    for (const auto& [mark, value] : {std::pair<std::string, const std::string&>{"{1}", one}, {"{2}", two}})
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

void Wiseman_Timed_Panel::BlockTaps(Base_Panel& panel) {
    eng::Animator* a = panel.m_Animator();
    if (Tap_Blocker* blocker = Tap_Blocker::Of(panel.world())) blocker->BlockNow(a ? a->entity() : panel.entity(), kTapBlockSeconds);
}

void Wiseman_Timed_Panel::Open(Worker* wiseman, int Save::*tutorial) {
    Save* save = HeldSave();
    if (objTutorial) objTutorial->SetActive(false);
    // Moving the state on to kHintDone below is what keeps the hint from showing at the next
    // opening.
    if (save && save->*tutorial == Tutorial_State::kHintAsked) {
        if (objTutorial) objTutorial->SetActive(true);
        Tutorial_State::onTapHintHide.Invoke();
        save->*tutorial = Tutorial_State::kHintDone;
    }
    w = wiseman;
}

void Wiseman_Timed_Panel::OnUpdate() {
    Wandering_Worker_Bubble* bubble = selfTimerBubble.get();
    if (!bubble || !IsShow()) return;
    const float whole = StayTime();
    // The bubble must still belong to w, since a pooled one may serve another worker. With 30
    // seconds left of 120 the bar fills to 0.25.
    if (w && bubble->m_FirstWorker() == w.get() && bubble->m_SelfTimer() > 0) {
        if (imgTimerFillAmount && whole > 0) imgTimerFillAmount->SetFillAmount(bubble->m_SelfTimer() / whole);
        return;
    }
    // His time ran out (his bubble went back to the pool with it): the offer is gone.
    selfTimerBubble.reset();
    // The link is dropped first, so later frames return at the top and the close runs once.
    OnCloseBtnTap();
}

void Wiseman_Timed_Panel::HidePanel(Panel_Hide how) {
    how.isUsingShowReverseToHide = false;
    Base_Panel::HidePanel(how);
}

void Wiseman_Timed_Panel::OnCloseBtnTap() {
    if (objTutorial) objTutorial->SetActive(false);
    BlockTaps(*this);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestDecline();
    HidePanel();  // he waits out his time
}

void Wiseman_Timed_Panel::OnWatchAdsBtnTap() {
    if (objTutorial) objTutorial->SetActive(false);
    BlockTaps(*this);
    // The video ends later, when the panel may be gone; the callback checks this reference before
    // it touches the panel.
    eng::Ref<Wiseman_Timed_Panel> self(this);
    if (Ads* ads = Ads::Get())
        ads->ShowVideoAds([self](bool ok) {
            if (self) self->OnWatchAdsCallback(ok);
        });
}

void Wiseman_Timed_Panel::Granted() {
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyGranted);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayKingTap();
}

void Wiseman_Timed_Panel::ReturnBubble() {
    if (Wandering_Worker_Bubble* bubble = selfTimerBubble.get()) bubble->ReturnToPool();
    selfTimerBubble.reset();
}

}  // namespace game
