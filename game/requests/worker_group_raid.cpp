// A worker group under a raid: its bubble hides when the raider comes, and once the raider is
// gone the raided group hides its workers' bars and, its job over, goes home to ask again.
#include "game/requests/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/worker_hurt.h"

namespace game {

void Worker_Group::HideRequestBubble() {
    if (Worker_Group_Hover* bubble = m_worker_Group_Hover()) bubble->TurnOffHover();
}

void Worker_Group::Aggressive_Beast_Controller_onBeastGone() {
    if (isCurrentlyRaidByAggressiveBeast) {
        if (!IsCurrentWorkNotFinished() && m_IsJobDone()) CheckIsReadyToOrder(false, false);
        for (const eng::Ref<Base_Object>& w : workers)
            if (Worker_Hurt* hurt = w ? w->entity().GetComponent<Worker_Hurt>() : nullptr) hurt->HideHPBar();
    }
    isCurrentlyRaidByAggressiveBeast = false;
}

}  // namespace game
