/*
 * Asks the deck for the offer visitor, either at once when the world is ready or from a coroutine
 * that looks at the gate once a frame.
 */
#include "game/visitors/iap_worker_spawner.h"

#include "game/foundation/iap_inventory.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "game/world/world_controller.h"

namespace game {

void IAP_Worker_Spawner::OnCreate() {
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
}

void IAP_Worker_Spawner::World_Controller_onInit() {
    Save* save = HeldSave();
    Save_Data* data = WorldData();
    if (!save || !data) return;
    // Once the gate is open and offer rows exist there is no wait: a bought, expired or absent
    // starter pack simply brings no visitor.
    if (data->iapWorkerTimer <= 0 && save->iap_Inventory.IsHadAnyData()) {
        const Base_Timer_Inventory::Data* starter = save->iap_Inventory.GetData(kStarterPackOffer);
        if (starter && starter->timeLeft > 0 && !starter->isBought) AskForOfferVisitor();
        return;
    }
    // A repeated world-ready replaces the earlier wait, so two coroutines never both ask.
    StopRoutine(timerCoroutine);
    timerCoroutine = StartRoutine(TimerCoroutine());
}

void IAP_Worker_Spawner::AskForOfferVisitor() {
    if (Deck_Step_Runner* deck = Deck_Step_Runner::Of(world())) deck->DealOfferVisitor();
}

eng::Routine IAP_Worker_Spawner::TimerCoroutine() {
    // A gate, not a countdown: the King sets it to 0 when it opens.
    for (Save_Data* data = WorldData(); data && data->iapWorkerTimer > 0; data = WorldData()) co_await eng::NextFrame{};
    // The loop also ends when the world data is gone; then nobody is asked for.
    if (WorldData()) AskForOfferVisitor();
}

}  // namespace game
