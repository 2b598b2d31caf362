/*
 * Places and scales a ring when a hint area is announced, then keeps objMain active in a routine
 * until the countdown reaches zero.
 */
#include "game/onboarding/range_hint.h"

#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/requests/request_panel.h"

namespace game {

void Range_Hint::OnCreate() {
    Listen(Request_Panel::onHintArea,
           [this](eng::Vec3 center, float r, float lerpTimer) { Request_Panel_onHintArea(center, r, lerpTimer); });
    if (objMain) objMain->SetActive(false);
}

// The lerp time is the camera's, not the ring's.
void Range_Hint::Request_Panel_onHintArea(eng::Vec3 center, float r, float) { SetRingByRange(center, r, kShowSeconds); }

void Range_Hint::SetRingByRange(eng::Vec3 center, float r, float timer) {
    transform().SetPosition(center);
    range = r;
    SetRingByRange();
    // An old countdown left running would hide the ring early: with a new area announced 3 seconds
    // in, it would vanish 1 second later.
    StopRoutine(timerRoutine);
    timerRoutine = StartRoutine(RingTimer(timer));
}

void Range_Hint::SetRingByRange() {
    // Scales each axis on its own: a range of 10 gives (9, 8, 9).
    if (obj) obj->transform().SetLocalScale(kScaleByRange * range);
}

eng::Routine Range_Hint::RingTimer(float timer) {
    if (objMain) objMain->SetActive(true);
    while (timer > 0) {
        co_await eng::NextFrame{};
        timer = std::max(0.0f, timer - Debugger::GameDeltaTime());
    }
    if (objMain) objMain->SetActive(false);
}

}  // namespace game
