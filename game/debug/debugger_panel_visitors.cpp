// The cheats that bring a visitor now, each the way his own timer or deal would, so every one can
// be seen and played by hand; and hires that count in the village's worker count.
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "game/debug/debugger_panel.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/king.h"
#include "game/units/king_worker_holders.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/iap_ui.h"
#include "game/visitors/review_man_controller.h"
#include "game/visitors/rewarded_request_controller.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wiseman_speed_controller.h"

namespace game {
namespace {

using Step = Deck_Data::Data::Step;
using A = Deck_Data::Deck_Action;
using T = Worker_Group_Type;

// The classes the counted hires go round, one worker each in turn.
constexpr T kHireClasses[] = {T::Woodcutter, T::Miner, T::Harvester, T::Builder, T::Farmer, T::Hunter};

}  // namespace

void Debugger_Panel::BindVisitorButtons() {
    auto bind = [this](const eng::Ref<eng::Button>& b, void (Debugger_Panel::*handler)()) {
        if (b) Listen(b->onClick, [this, handler] { (this->*handler)(); });
    };
    bind(btnBringWisemanSpeed, &Debugger_Panel::CheatBringWisemanSpeed);
    bind(btnBringMerchant, &Debugger_Panel::CheatBringMerchant);
    bind(btnBringReviewer, &Debugger_Panel::CheatBringReviewer);
    bind(btnBringRewardedRequest, &Debugger_Panel::CheatBringRewardedRequest);
    bind(btnOpenShop, &Debugger_Panel::CheatOpenShop);
    bind(btnUnlockExploration, &Debugger_Panel::CheatUnlockExploration);
    if (btnHireCountedWorkers)
        Listen(btnHireCountedWorkers->onClick, [this] { CheatHireCountedWorkers(kCountedHires); });
}

// One speed wise man at a time: the King's wise man slot takes a single visitor.
void Debugger_Panel::CheatBringWisemanSpeed() {
    King* king = King::Of(world());
    Wandering_Worker* spawner = Wandering_Worker::Of(world());
    Wiseman_Speed_Controller* speed = Wiseman_Speed_Controller::Of(world());
    if (!king || !spawner || !speed) return;
    if (king->king_Wiseman_Worker_Holder && !king->king_Wiseman_Worker_Holder->wisemans.empty()) return;
    eng::Log::Info("Debugger >> CheatBringWisemanSpeed");
    const Step step = Step::Visit(A::Wiseman, T::Wiseman, Wandering_Worker_Bubble::kSpeedCode, 1);
    spawner->SpawnVisitorAt(step, speed->GetRandomSpawnPointTransform());
}

void Debugger_Panel::CheatBringMerchant() {
    King* king = King::Of(world());
    if (!king || king->GetCurrentMerchantWorkersCount() > 0) return;
    eng::Log::Info("Debugger >> CheatBringMerchant");
    Deck_Step_Runner::onMerchant.Invoke(Step::Visit(A::Merchant, T::Merchant), false, T::Hunter, T::Hunter);
}

void Debugger_Panel::CheatBringReviewer() {
    ReviewManController* reviews = ReviewManController::Of(world());
    if (!reviews || !reviews->reviewMans.empty()) return;
    eng::Log::Info("Debugger >> CheatBringReviewer");
    reviews->SpawnReviewMan();
}

void Debugger_Panel::CheatBringRewardedRequest() {
    if (Rewarded_Request_Controller* rewarded = Rewarded_Request_Controller::Of(world()))
        rewarded->TurnAnyShownBubble();
}

void Debugger_Panel::CheatOpenShop() {
    IAP_UI::onIAPButtonTap.Invoke();
}

// The explorer, the museum, treasure holes and dungeons come with the daily visitor's unlocks,
// days apart: each is made ready and unlocked in its order at once (a feature ready before it
// comes first), as the visitor's own unlock does it.
void Debugger_Panel::CheatUnlockExploration() {
    Save* save = HeldSave();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Unlock_List* list = holder ? holder->m_UnlockList() : nullptr;
    Dailyman_Controller* dailyman = Dailyman_Controller::Of(world());
    if (!save || !list || !dailyman) return;
    eng::Log::Info("Debugger >> CheatUnlockExploration");
    using U = Unlock_List::Unlock_Type;
    for (U type : {U::explorer, U::museum, U::treasure, U::dungeon}) {
        const Unlock_List::Data* d = list->GetData(type);
        if (!d) continue;
        Daily_Unlocks::ReadyToUnlock(*save, *list, d->unlockFeature);
        // Each turn unlocks one ready feature; the ready list is finite, so this ends.
        for (std::size_t n = save->readyToUnlockedFeatures.size();
             n > 0 && !dailyman->m_UnlockFeature().empty(); --n)
            dailyman->Unlock();
    }
}

// Hired as bought workers: past the capacity, yet counted, unlike the extras of the +class buttons.
void Debugger_Panel::CheatHireCountedWorkers(int count) {
    King* king = King::Of(world());
    if (!king) return;
    eng::Log::Info("Debugger >> CheatHireCountedWorkers >> " + std::to_string(count));
    for (int i = 0; i < count; ++i) {
        const T type = kHireClasses[static_cast<std::size_t>(i) % std::size(kHireClasses)];
        king->AddWorker(type, eng::Vec3{}, nullptr, {.isIAPBought = true});
    }
}

}  // namespace game
