/*
 * Shows the healer's offer when his bubble is tapped and carries out the heal after a watched
 * video. The tap handler keeps the house and fills the texts from HealAmount. OnWatchAdsCallback
 * later heals by the scope it reads anew from the settings, has the King dismiss the healer and
 * offers the kept house to workers waiting without one. The house from the tap links the two
 * steps.
 */
#include "game/visitors/wiseman_healer_panel.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/stamina_list.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wiseman_healing_controller.h"

namespace game {
namespace {

using Scope = Wiseman_Healing_Controller::Scope;

// Every worker of every group of the King, the temporary ones too.
std::vector<eng::Ref<Worker>> EveryGroupWorker(eng::World& world) {
    // The refs are copied into a new list, so a caller can heal workers while looping over it even
    // if that changes the groups' own lists. Entries are not tested here, so a caller must check
    // each ref before use.
    std::vector<eng::Ref<Worker>> all;
    for (const eng::Ref<Worker_Group>& g : King_Groups::Of(world).worker_Groups) {
        if (!g) continue;
        all.insert(all.end(), g->workers.begin(), g->workers.end());
        all.insert(all.end(), g->workersTemporary.begin(), g->workersTemporary.end());
    }
    return all;
}

}  // namespace

void Wiseman_Healer_Panel::SetUp() {
    Wiseman_Timed_Panel::SetUp();
    SetInstance();
    Listen(Wiseman_Healing_Controller::onWisemanHealerBubbleTap,
           [this](Worker* healer, House_Queue* queue) { Wiseman_Healing_Controller_onWisemanHealerBubbleTap(healer, queue); });
}

float Wiseman_Healer_Panel::StayTime() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
    // Without a stamina list the stay counts as 0.
    return stamina ? stamina->wisemanTimerPerSpawn : 0;
}

int Wiseman_Healer_Panel::HealAmount() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
    const int cap = stamina ? stamina->wisemanHealerMaxHealCount : 0;
    // The cap limits the two house scopes only. With 14 workers in houses and a cap of 10, InHouse
    // gives 10; All gives the size of the groups' lists uncapped, and None gives the workers using
    // the tapped house, or 0 without one.
    switch (Wiseman_Healing_Controller::ScopeOf(HeldSettings())) {
        case Scope::InHouse: return std::min(House_Queue_Registry::Of(world()).m_WorkerCountInHouse(), cap);
        case Scope::InHouseAndQueue: return std::min(House_Queue_Registry::Of(world()).m_WorkerCount(), cap);
        case Scope::All: return static_cast<int>(EveryGroupWorker(world()).size());
        case Scope::None: return house ? static_cast<int>(house->usingWorkers.size()) : 0;
    }
    return 0;
}

void Wiseman_Healer_Panel::Wiseman_Healing_Controller_onWisemanHealerBubbleTap(Worker* healer, House_Queue* queue) {
    Open(healer, &Save::wisemanHealerTutorial);
    // The house must be set before HealAmount runs, because the None scope counts the workers of
    // this house.
    house = queue;
    const int amount = HealAmount();
    rewardAmount = std::to_string(amount);
    const std::string grouped = eng::FormatThousands(static_cast<std::int64_t>(amount));
    if (txtAmountWorkerOnTop) txtAmountWorkerOnTop->text = "<color=#CB7417>" + grouped + "</color> WORKER";
    if (txtAmount) txtAmount->text = "x" + grouped;
    if (txtsRequestReward) txtsRequestReward->text = FillOffer(kOfferFormat, rewardAmount, kWho);
    ShowPanel(1);
}

void Wiseman_Healer_Panel::HealEverybody() {
    // The houses are emptied first, and only then are the workers who are still hurt healed one by
    // one.
    for (const eng::Ref<House_Queue>& q : House_Queue_Registry::Of(world()).houseQueues)
        if (q) q->Empty();
    std::vector<Worker_Group*> groups;
    for (const eng::Ref<Worker>& r : EveryGroupWorker(world()))
        if (Worker* worker = r.get(); worker && worker->m_WorkerHurt()) House_Queue::HealOutright(*worker, groups);
    if (Healing_No_House_Queue* waiting = Healing_No_House_Queue::Of(world())) waiting->m_WorkersWaitForHouse({});
    // The same groups list goes through all the HealOutright calls and is read only here, so the
    // groups are told after the last worker has been healed.
    for (Worker_Group* g : groups) g->ForceRunOnWorkersJobDone();
}

void Wiseman_Healer_Panel::OnWatchAdsCallback(bool isSuccess) {
    if (!isSuccess) return;
    int& healCount = House_Queue_Registry::Of(world()).healCount;
    // The loop below compares this count with the cap, so a count left over from an earlier grant
    // would end it too soon.
    healCount = 0;
    Granted();
    if (Worker* healer = w.get()) {
        Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
        const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
        const int cap = stamina ? stamina->wisemanHealerMaxHealCount : 0;
        const Scope scope = Wiseman_Healing_Controller::ScopeOf(HeldSettings());
        if (scope == Scope::InHouse || scope == Scope::InHouseAndQueue) {
            // The cap is tested before each house: the last one may carry the count past it.
            for (const eng::Ref<House_Queue>& q : std::vector(House_Queue_Registry::Of(world()).houseQueues)) {
                // If the cap is 10 and the houses heal 6, 5 and 4 workers, the count goes to 6 and
                // then 11, and the third house is skipped. The loop runs over a copy of the house
                // list, so a change to the registry during ForceHeal cannot break it.
                if (healCount >= cap) break;
                if (q) q->ForceHeal(scope == Scope::InHouseAndQueue);
            }
        } else if (scope == Scope::All) {
            HealEverybody();
        }
        if (King* king = King::Of(world())) king->RejectWanderingWorker(nullptr, healer);
        House_Queue* queue = house.get();
        // With scope None neither branch above has run, and the house is dealt with only from here
        // on. The house may have gone since the tap, in which case null is passed.
        House_Queue_Registry::Of(world()).OldHouseEmpty(queue ? queue->m_ObjRes() : nullptr);
        // The workers waiting without a house try this one.
        if (Healing_No_House_Queue* waiting = Healing_No_House_Queue::Of(world())) waiting->AddToHouseQueue(queue);
    }
    ReturnBubble();
}

}  // namespace game
