// The visits the deck deals besides newcomers: the offer visitor with the starter pack, when the
// shop's spawner asks, and the merchant, when his countdown runs out.
#include "game/foundation/cinematic_state.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"

namespace game {


namespace {

using A = Deck_Data::Deck_Action;
using T = Worker_Group_Type;

}  // namespace

void Deck_Step_Runner::DealOfferVisitor() {
    if (Cinematic_State::isUsing) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    if (!save) return;
    // Taken or run out, the pack is offered no more; one offer visitor at a time.
    if (const Base_Timer_Inventory::Data* pack = save->iap_Inventory.GetData(kStarterPack))
        if (pack->isBought || pack->isTimeOut) return;
    if (queries->GetCurrentIAPWorkersCount() > 0) return;
    onIAPWorker.Invoke(Deck_Data::Data::Step::Visit(A::NewWorkerIAP, T::Merchant, kStarterPack), false, T::Hunter,
                       T::Hunter);
}

void Deck_Step_Runner::Merchant_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    if (!world || !settings || !settings->isUseMerchant || data.uid != kMerchantCountdown) return;
    if (!save->iap_Inventory.IsHadAnyData() || Cinematic_State::isUsing) return;
    // While the starter pack runs unbought, its own visitor sells it.
    if (const Base_Timer_Inventory::Data* pack = save->iap_Inventory.GetData(kStarterPack))
        if (!pack->isBought && !pack->isTimeOut) return;
    world->merchant_Inventory.AddTimeOut(kMerchantCountdown, kMerchantRearmSeconds, Timeout_Renewal::Renew);
    if (queries->GetCurrentMerchantWorkersCount() > 0) return;
    onMerchant.Invoke(Deck_Data::Data::Step::Visit(A::Merchant, T::Merchant), false, T::Hunter, T::Hunter);
}

}  // namespace game
