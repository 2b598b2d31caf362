/*
 * Decides whether the village is stuck and, after a second look, sends help. Game events call
 * Check, which leaves at the first reason not to act; if it finds none, it starts a countdown that
 * OnUpdate runs down and finishes with Check(true), the one call that can reach Rescue. The wait
 * is held in this component and the cooldown in the save, and both are counted down with the same
 * game time step.
 */
#include "game/visitors/emergency_fund.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/house_queue.h"
#include "game/units/king.h"
#include "game/visitors/wiseman_controller.h"
#include "game/visitors/wiseman_healing_controller.h"

namespace game {

Emergency_Fund::OnEmergencyFundState Emergency_Fund::onEmergencyFundState;

void Emergency_Fund::OnCreate() {
    SetInstance();
    Listen(House_Queue::onAddForEmergency, [this](House_Queue*) { Check(false); });
    Listen(Worker_Group_Hover::onRequestBubbleShow,
           [this](const std::string&, const std::string&, int, int) { Check(false); });
}

std::string Emergency_Fund::WithSeconds(const char* text, float seconds) {
    return text + eng::FormatGeneral(seconds) + "s";
}

void Emergency_Fund::OnUpdate() {
    if (isWaitForStuckDuration) {
        // The last step may go below zero: 0.01 left less a 0.02 step gives -0.01, and the next
        // update makes the second look.
        if (stuckDuration > 0) {
            stuckDuration -= Debugger::GameDeltaTime();
        } else {
            // Cleared before the second look, so it happens once per wait. If that look finds a
            // way out, a new wait needs a new event.
            isWaitForStuckDuration = false;
            Check(true);
        }
    }
    Save* save = HeldSave();
    if (save && save->emergencyFundCooldown > 0) {
        save->emergencyFundCooldown -= Debugger::GameDeltaTime();
        // The text is for the debug read-out only: no string work per frame without it.
        if (onEmergencyFundState.HasListeners()) Raise(WithSeconds(kCooldown, save->emergencyFundCooldown));
    }
}

void Emergency_Fund::Check(bool fromWait) {
    Raise(kStart);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = HeldSave();
    const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
    King* king = King::Of(world());
    // A missing save, stamina list or King is reported with the same text as locked stamina.
    if (!save || !stamina || !king ||
        !Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::stamina)) {
        Raise(kStaminaLocked);
        return;
    }
    if (save->emergencyFundCooldown > 0) {
        Raise(WithSeconds(kCooldown, save->emergencyFundCooldown));
        return;
    }
    // Searched once ahead of the loop, as the answer serves every group's bubble.
    const bool noFreeHouse =
        !king->GetNearestHouse({}, {}, false, false, Object_Resources_Data::ObjectSize::Small);
    bool isHealerNeeded = false;
    for (const eng::Ref<Worker_Group>& g : King_Groups::Of(world()).worker_Groups) {
        Worker_Group_Hover* bubble = g ? g->entity().GetComponent<Worker_Group_Hover>() : nullptr;
        if (!bubble || !bubble->IsBubbleEnable()) continue;
        // With no free house such a bubble cannot be taken, whatever its colour or cost, so it
        // only marks the healer as needed. With a free house it goes through the same tests as the
        // others.
        if (bubble->IsHealOrRestOrPregnantBubbleUsing() && noFreeHouse) {
            isHealerNeeded = true;
            continue;
        }
        // A test switched off in the design counts as passed. With only the red test on, a bubble
        // that is not red ends the check whatever it costs; with both off, a showing bubble that
        // gets this far does.
        const bool notRed = !stamina->isEmergencyFundCheckRedIcon || !bubble->isRedIconUsing;
        const bool payable = !stamina->isEmergencyFundCheckCostNotEnough || bubble->IsCostEnough();
        if (notRed && payable) {
            Raise(kAvailableBubble);
            return;
        }
    }
    // A visitor is recognised by a child under the holder's parent entity; without a holder or
    // parent, none is taken to be about.
    const eng::Entity* wiseParent =
        king->king_Wiseman_Worker_Holder ? king->king_Wiseman_Worker_Holder->parentTo.get() : nullptr;
    if (stamina->isEmergencyFundCheckWisemanAmount && wiseParent && wiseParent->transform().childCount() > 0) {
        Raise(kWisemanAbout);
        return;
    }
    if (fromWait) {
        Rescue(isHealerNeeded);
        // Set only after a rescue, so a second look that returns earlier costs no cooldown.
        save->emergencyFundCooldown = stamina->emergencyFundCooldown;
        return;
    }
    // An event during a running wait does not restart it: with 12 seconds left it stays at 12 and
    // only the state text is raised again.
    if (stuckDuration <= 0) {
        stuckDuration = stamina->emergencyFundPlayerStuckDuration;
        isWaitForStuckDuration = true;
    }
    Raise(WithSeconds(kWaiting, stuckDuration));
}

// Whoever is already visiting is not sent twice; the cooldown starts all the same.
void Emergency_Fund::Rescue(bool isHealerNeeded) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
    const bool both = stamina && stamina->isEmergencyFundSpawnBothWiseman;
    const auto sendHealer = [this] {
        Wiseman_Healing_Controller* healer = Wiseman_Healing_Controller::Of(world());
        if (healer && !Wiseman_Healing_Controller::VisitingHealer(world())) healer->ForceSpawnWisemanHealer();
    };
    const auto sendAdvice = [this] {
        King* king = King::Of(world());
        // Tested here as well, because Check looks for a visiting wise man only when the design
        // switches that test on.
        const bool free = king && king->king_Wiseman_Worker_Holder && king->king_Wiseman_Worker_Holder->wisemans.empty();
        if (Wiseman_Controller* advice = Wiseman_Controller::Of(world()); advice && free) advice->ForceSpawnWiseman();
    };
    // Without the "both" switch exactly one of the two is chosen: the healer when tired workers
    // lack a house, otherwise the advice wise man.
    if (both || isHealerNeeded) sendHealer();
    if (both || !isHealerNeeded) sendAdvice();
    Raise(kSpawned);
    eng::Log::Info(both || isHealerNeeded ? "Emergency Fund: wise men sent to a stuck village (the healer among them)"
                                          : "Emergency Fund: the advice wise man sent to a stuck village");
}

}  // namespace game
