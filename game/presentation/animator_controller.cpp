/*
 * Replays a pop-up on demand: one routine switches the animator's key, waits out the clip's
 * length, then either disables the animator or sets its resting key.
 */
#include "game/presentation/animator_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/presentation/base_panel.h"

namespace game {

void Animator_Controller::Run() {
    // An earlier run left going could disable the animator in the middle of the new one.
    StopRoutine(runCoroutine);
    runCoroutine = StartRoutine(RunRoutine());
}

void Animator_Controller::ForceDisableAnim() {
    if (animator) animator->SetEnabled(false);
}

void Animator_Controller::OnEnable() {
    if (isTriggerOnEnable) Run();
}

void Animator_Controller::OnDisable() {
    if (isTurnAnimatorOffWhenDeactive) ForceDisableAnim();
}

eng::Routine Animator_Controller::RunRoutine() {
    co_await eng::NextFrame{};
    if (objToTurnOffWhenPlayed) objToTurnOffWhenPlayed->SetActive(true);
    if (animator) {
        animator->SetEnabled(true);
        const int key = animator->GetInteger(Base_Panel::kKey);
        // The key always changes, even on a replay: 0 becomes 1, while 1 or 2 becomes 0. In the
        // idle variant 4 becomes 5, and 3 or 5 becomes 4.
        if (isUseIdlePanelAnimation) animator->SetInteger(Base_Panel::kKey, key == 4 ? 5 : 4);
        else animator->SetInteger(Base_Panel::kKey, key == 0 ? 1 : 0);
    }
    co_await eng::NextFrame{};
    // Without a clip the wait is zero and the end state follows at once.
    float left = popUpAnimationClip ? popUpAnimationClip->length : 0.0f;
    while (left > 0) {
        left = std::max(0.0f, left - eng::Time::Get().deltaTime);
        co_await eng::NextFrame{};
    }
    if (animator) {
        if (isTurnAnimatorOffWhenPlayed) animator->SetEnabled(false);
        else animator->SetInteger(Base_Panel::kKey, isUseIdlePanelAnimation ? 3 : 2);
    }
    if (objToTurnOffWhenPlayed) objToTurnOffWhenPlayed->SetActive(!isTurnGameObjectOffWhenPlayed);
}

}  // namespace game
