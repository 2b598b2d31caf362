/*
 * Shows a banner by setting the animator's key, counts play time down, then sets the closing key
 * and calls OnCutInClose. A new show stops the running countdown, so the interrupted one makes no
 * close call.
 */
#include "game/presentation/cut_in.h"

#include <algorithm>

#include "game/presentation/base_panel.h"
#include "game/foundation/debugger.h"

namespace game {

void Cut_In::SetUp() {
    if (animator) animator->SetEnabled(false);
    if (objPanel) objPanel->SetActive(false);
}

eng::Animator* Cut_In::m_Animator() {
    if (animator) animator->SetEnabled(true);
    return animator.get();
}

void Cut_In::ShowCutIn(float cutInTimer, const std::string&) { ShowCutin(cutInTimer); }

// Not virtual, so an override of ShowCutIn can start the countdown through it without calling
// itself.
void Cut_In::ShowCutin(float cutInTimer, const std::string&) {
    StopRoutine(cutInCoroutine);
    cutInCoroutine = StartRoutine(CutInRoutine(cutInTimer));
}

eng::Routine Cut_In::CutInRoutine(float timeLeft) {
    // SetUp and an earlier close leave the animator disabled; m_Animator switches it on again.
    if (eng::Animator* a = m_Animator()) a->SetInteger(Base_Panel::kKey, kKeyShow);
    while (timeLeft > 0) {
        timeLeft = std::max(0.0f, timeLeft - Debugger::GameDeltaTime());
        co_await eng::NextFrame{};
    }
    if (animator) {
        animator->SetInteger(Base_Panel::kKey, kKeyClose);
        animator->SetEnabled(false);
    }
    OnCutInClose();
}

}  // namespace game
