// A worker group under a raid: its bubble hides when the raider comes, and once the raider is
// gone the raided group hides its workers' bars and, its job over, goes home to ask again.
#include "game/units/groups/worker_group.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"

namespace game {

void Worker_Group::HideRequestBubble() {
    onHideBubble.Invoke();
}

void Worker_Group::Aggressive_Beast_Controller_onBeastGone() {
    if (isCurrentlyRaidByAggressiveBeast) {
        if (!IsCurrentWorkNotFinished() && m_IsJobDone()) CheckIsReadyToOrder(false, false);
        for (Worker* w : Members())
            if (Worker_Hurt* hurt = w->m_WorkerHurt()) hurt->HideHPBar();
    }
    isCurrentlyRaidByAggressiveBeast = false;
}

}  // namespace game
