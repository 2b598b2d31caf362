/*
 * Shows and hides a panel through its objects and the animator's key. A normal hide sets the
 * closing key and starts a routine that waits out the timer before CompleteHide switches
 * everything off; a forced hide skips all of that. Showing and hiding share one routine handle, so
 * the latest call decides what happens.
 */
#include "game/presentation/base_panel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/sfx_controller.h"

namespace game {

Base_Panel::NoArg Base_Panel::onHidePanel;
Base_Panel::NoArg Base_Panel::onShowPanel;

void SetAllActive(const std::vector<eng::Ref<eng::Entity>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

void Base_Panel::SetUp() {
    SetAllActive(objsPanel, false);
    if (animator) animator->SetEnabled(false);
}

// More than a getter: it enables the animator, which SetUp and CompleteHide leave disabled, so
// callers can set the key on a running one.
eng::Animator* Base_Panel::m_Animator() {
    if (animator) animator->SetEnabled(true);
    return animator.get();
}

bool Base_Panel::m_IsAnyPanelOpened() const {
    return std::any_of(objsPanelToHide.begin(), objsPanelToHide.end(), [](const auto& o) { return o && o->activeSelf(); });
}

// The first object stands for the whole panel; an empty list counts as hidden.
bool Base_Panel::IsShow() const { return !objsPanel.empty() && objsPanel.front() && objsPanel.front()->activeSelf(); }

void Base_Panel::ShowPanel(int sfxType) {
    onShowPanel.Invoke();
    // A hide still waiting would otherwise close the panel that was just opened again.
    StopRoutine(hidePanelCoroutine);
    if (sfxType == 1)
        if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestPanelOpen();
    SetAllActive(objsPanel, true);
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyShow);
    if (Camera_Follow_Target* follow = Camera_Follow_Target::Of(world())) follow->UnfollowTarget();
    OnShowPanel();
}

void Base_Panel::HidePanel(Panel_Hide how) {
    if (!how.isNotSendEvent) onHidePanel.Invoke();
    if (how.isForceHide) {
        // Only the objects: the animator, the extra objects and a pending hide stay as they are.
        SetAllActive(objsPanel, false);
        return;
    }
    if (eng::Animator* a = m_Animator()) {
        if (how.isUsingShowReverseToHide) {
            a->SetInteger(kKey, kKeyShowReverse);
            a->Play(kShowReverseState);
        } else {
            a->SetInteger(kKey, kKeyHide);
        }
    }
    // A second hide replaces the waiting one, so the panel closes once, after the new timer.
    StopRoutine(hidePanelCoroutine);
    hidePanelCoroutine = StartRoutine(HidePanelRoutine(how.timer));
}

eng::Routine Base_Panel::HidePanelRoutine(float timer) {
    // Plain frame time: a slowed game does not slow a closing panel.
    while (timer > 0) {
        timer = std::max(0.0f, timer - eng::Time::Get().deltaTime);
        co_await eng::NextFrame{};
    }
    // With a timer of zero the loop is skipped and no frame is waited.
    CompleteHide();
}

void Base_Panel::CompleteHide() {
    SetAllActive(objsPanel, false);
    SetAllActive(objsPanelToHide, false);
    if (animator) animator->SetEnabled(false);
    // Called last, so subclasses find the objects already off.
    OnHidePanelCompleteAnimation();
}

}  // namespace game
