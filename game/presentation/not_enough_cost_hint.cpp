/*
 * Shows a hint line and hides it after a countdown or when a panel-hide event arrives, whichever
 * comes first.
 */
#include "game/presentation/not_enough_cost_hint.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"
#include "game/presentation/base_panel.h"

namespace game {

void Not_Enough_Cost_Hint::OnCreate() { Listen(Base_Panel::onHidePanel, [this] { Base_Panel_onHidePanel(); }); }

void Not_Enough_Cost_Hint::SetText(const std::string& text, float timer) {
    if (txt) txt->text = text;
    if (obj) obj->SetActive(true);
    // An earlier countdown left running would hide the new text before its time.
    StopRoutine(timerCoroutine);
    timerCoroutine = StartRoutine(Countdown(timer));
}

void Not_Enough_Cost_Hint::Base_Panel_onHidePanel() {
    if (obj) obj->SetActive(false);
    StopRoutine(timerCoroutine);
}

eng::Routine Not_Enough_Cost_Hint::Countdown(float timer) {
    // A timer of zero or less skips the loop, so the hint goes off without waiting a frame.
    while (timer > 0) {
        timer = std::max(0.0f, timer - Debugger::GameDeltaTime());
        co_await eng::NextFrame{};
    }
    if (obj) obj->SetActive(false);
}

}  // namespace game
