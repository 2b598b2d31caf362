/*
 * Sends a healer on a repeating interval and remembers which house each one came for. An unlock
 * starts the first interval; each time-out then tries a spawn and starts the next one. A spawned
 * healer is bound to a house in datas, and a bubble tap or an emptied house is matched against
 * those records to open the panel or end the visit. The controller also lends the house registry
 * its limit test from OnCreate until OnDestroy.
 */
#include "game/visitors/wiseman_healing_controller.h"

#include <algorithm>

#include "game/foundation/daily_unlocks.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_wiseman.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"

namespace game {

Wiseman_Healing_Controller::OnWisemanHealerBubbleTap Wiseman_Healing_Controller::onWisemanHealerBubbleTap;
Wiseman_Healing_Controller::OnReturnWisemanHealerBubble Wiseman_Healing_Controller::onReturnWisemanHealerBubble;

void Wiseman_Healing_Controller::OnCreate() {
    SetInstance();
    // The list is reached through a static member and so can outlive a world; clearing it here
    // lets this controller start with no rested workers from before.
    Save_Workers::restedWorkerGroup->clear();
    Listen(Wiseman_Inventory::onTimeOut, [this](const Base_Timer_Inventory::Data& d) { Wiseman_Inventory_onTimeOut(d); });
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { Dailyman_Controller_onUnlock(); });
    Listen(House_Queue::onHouseEmpty, [this](House_Queue* house) { House_Queue_onHouseEmpty(house); });
    Listen(Wandering_Worker_Bubble::onWisemanHealTapEvent,
           [this](const Step&, const Walkers& workers) { Wandering_Worker_Bubble_onWisemanHealTapEvent(workers); });
    House_Queue_Registry::Of(world()).isHealerLimitReached = [this] { return IsHealerLimitReached(); };
}

void Wiseman_Healing_Controller::OnDestroy() {
    // The registry's callback captures this controller, so it has to be taken back before the
    // controller is gone.
    House_Queue_Registry::Of(world()).isHealerLimitReached = nullptr;
}

bool Wiseman_Healing_Controller::IsHealerLimitReached() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
    if (!stamina) return false;
    // A record stays in datas after its healer has left, so only refs that still resolve are
    // counted. With three records, one live healer and a maximum of 2, the test is 1 >= 2 and the
    // limit is not reached.
    const auto present =
        std::count_if(datas.begin(), datas.end(), [](const Data& d) { return d.wiseman.get() != nullptr; });
    return present >= stamina->maxWisemanPerGame;
}

Wiseman_Healing_Controller::Scope Wiseman_Healing_Controller::ScopeOf(const Game_Settings* settings) {
    // Missing settings count as no heal scope, which ties the healer to his own house.
    if (!settings) return Scope::None;
    if (settings->isWisemanWorldHealInHouse) return Scope::InHouse;
    if (settings->isWisemanWorldHealInHouseAndQueue) return Scope::InHouseAndQueue;
    if (settings->isWisemanWorldHealAll) return Scope::All;
    return Scope::None;
}

Worker* Wiseman_Healing_Controller::VisitingHealer(eng::World& world) {
    King* king = King::Of(world);
    const King_Wiseman_Worker_Holder* holder = king ? king->king_Wiseman_Worker_Holder.get() : nullptr;
    return holder && !holder->wisemanHealers.empty() ? holder->wisemanHealers.front().get() : nullptr;
}

void Wiseman_Healing_Controller::ReArm(float seconds) {
    // The interval ignores time away: being away does not bring the healer sooner.
    if (Save_Data* world = WorldData())
        world->wiseman_Inventory.AddTimeOut(kInterval, seconds, Timeout_Renewal::Renew,
                                            Away_Time::NotCounted);
}

void Wiseman_Healing_Controller::Dailyman_Controller_onUnlock() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = HeldSave();
    Save_Data* world = WorldData();
    const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
    // An interval that already exists is left alone, so later unlocks cannot push the first visit
    // back.
    if (!save || !world || !stamina || world->wiseman_Inventory.GetData(kInterval)) return;
    // The event's argument is ignored, so this runs on whatever was unlocked; the save is asked
    // whether stamina is among the unlocked features.
    if (!Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::stamina)) return;
    ReArm(stamina->wisemanHealerTimerToSpawn1stTime);
}

void Wiseman_Healing_Controller::Wiseman_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data) {
    if (data.uid != kInterval) return;
    // The interval is started again below whether or not a healer was sent. A visit skipped
    // because no worker is assigned or a healer is already there gets its next chance only at the
    // next time-out.
    if (House_Queue_Registry::Of(world()).FirstWithAssigned() && !VisitingHealer(world())) ForceSpawnWisemanHealer();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr) ReArm(stamina->wisemanHealerTimerToSpawn);
}

eng::Vec3 Wiseman_Healing_Controller::GetRandomSpawnPointTransform() { return Wandering_Worker::SpawnPointWith(world(), agent.get()); }

void Wiseman_Healing_Controller::ForceSpawnWisemanHealer() {
    Wandering_Worker* spawner = Wandering_Worker::Of(world());
    const House_Queue_Registry& houses = House_Queue_Registry::Of(world());
    // The test for an assigned worker is repeated because this method is public and can be called
    // without the timer. It does not ask whether a healer is already visiting; the timer's handler
    // does that.
    if (!King::Of(world()) || !spawner || !houses.FirstWithAssigned()) return;
    // Bound to the first registered house, which need not be the one with the line.
    House_Queue* house = nullptr;
    // The assignment inside the condition passes over refs whose house has gone and stops at the
    // first live one. If none is live, house ends as null and no healer is sent.
    for (const eng::Ref<House_Queue>& r : houses.houseQueues)
        if ((house = r.get())) break;
    if (!house) return;
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayLevelStart();
    const Step step = Step::Visit(Deck_Data::Deck_Action::Wiseman, Worker_Group_Type::Wiseman,
                                  Wandering_Worker_Bubble::kHealCode, 1);
    // With a heal scope he serves the whole village from the King; without, his house.
    eng::Entity* target = ScopeOf(HeldSettings()) == Scope::None ? house->m_WisemanPosition() : nullptr;
    Worker* healer = spawner->SpawnVisitorAt(step, GetRandomSpawnPointTransform(), target);
    if (!healer) return;
    if (Worker_Wiseman* role = healer->m_WorkerWiseman()) role->UseHealing(true, house);
    // Binding comes last, once a healer exists. Without this record a tap on his bubble would open
    // no panel, and the emptying of his house would not send him away.
    Bind(*house, *healer);
}

void Wiseman_Healing_Controller::Bind(House_Queue& house, Worker& healer) {
    // Keeps one record for each house: a new healer takes the place of the former one in the
    // house's record, and datas grows only when a house is bound for the first time.
    for (Data& d : datas)
        if (d.houseQueue.get() == &house) {
            d.wiseman = &healer;
            return;
        }
    datas.push_back({eng::Ref<House_Queue>(&house), eng::Ref<Worker>(&healer)});
}

void Wiseman_Healing_Controller::Wandering_Worker_Bubble_onWisemanHealTapEvent(const Walkers& workers) {
    for (const eng::Ref<Worker>& r : workers) {
        Worker* w = r.get();
        if (!w) continue;
        // Workers without a record are passed over. The break limits each worker in the tap to one
        // event, even if several records should name him.
        for (const Data& d : datas)
            if (d.wiseman.get() == w) {
                onWisemanHealerBubbleTap.Invoke(w, d.houseQueue.get());
                break;
            }
    }
}

// The house's line is empty: his work there is done. The house itself hands its beds to the
// longest line elsewhere.
void Wiseman_Healing_Controller::House_Queue_onHouseEmpty(House_Queue* house) {
    for (const Data& d : datas) {
        if (d.houseQueue.get() != house) continue;
        if (Worker* healer = d.wiseman.get()) {
            // The event goes out before the King dismisses the healer, so listeners get him while
            // he is still visiting.
            onReturnWisemanHealerBubble.Invoke(healer);
            if (King* king = King::Of(world())) king->RejectWanderingWorker(nullptr, healer);
        }
        // Bind keeps one record per house, so the first match is the only one. Leaving at once
        // also means the loop does not go on over datas after calls into other code.
        return;
    }
}

}  // namespace game
