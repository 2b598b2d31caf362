/*
 * Counts a bubble's timer down each frame and shows the share left as its fill.
 */
#include "game/presentation/base_bubble.h"

#include "game/foundation/debugger.h"

namespace game {

void Base_Bubble::OnUpdate() {
    // A timer that ran out stays at or below zero, so OnTimeOut waits for a new countdown.
    if (selfTimer <= 0 || maxTimer <= 0) return;
    selfTimer -= Debugger::GameDeltaTime();
    if (imgFillAmount) imgFillAmount->SetFillAmount(selfTimer / maxTimer);
    if (selfTimer <= 0) OnTimeOut();
}

}  // namespace game
