/*
 * Shows a toast by setting its line and running a frame-by-frame countdown that switches the
 * pop-up off at the end. Failed saves arrive through an event, other messages through Show or
 * Toast.
 */
#include "game/presentation/not_enough_cost.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"

namespace game {

void Not_Enough_Cost::OnCreate() {
    // A second instance in the same world neither registers nor listens.
    if (Of(world())) return;
    SetInstance();
    Listen(Save::onSaveFailed, [this](const std::string& why) { Show(Save::kSaveFailedText + why); });
}

void Not_Enough_Cost::Show(const std::string& text) {
    if (txtDescription) txtDescription->text = text;
    StartNotEnoughCostCoroutine(kShowSeconds);
}

void Not_Enough_Cost::StartNotEnoughCostCoroutine(float showTimer) {
    // Otherwise the old countdown would hide the new toast too early.
    StopRoutine(notEnoughCostCoroutine);
    notEnoughCostCoroutine = StartRoutine(Countdown(showTimer));
}

eng::Routine Not_Enough_Cost::Countdown(float showTimer) {
    // Off and on again, so the appear animation starts over.
    if (objPopUp) {
        objPopUp->SetActive(false);
        objPopUp->SetActive(true);
    }
    while (showTimer > 0) {
        showTimer = std::max(0.0f, showTimer - Debugger::GameDeltaTime());
        co_await eng::NextFrame{};
    }
    if (objPopUp) objPopUp->SetActive(false);
}

}  // namespace game
