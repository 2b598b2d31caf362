/*
 * Shows one face of a pooled bubble over waiting visitors and turns a tap into the event that
 * opens their panel. Initialize stores the step and walkers, then RefreshNewWorkerBubble picks the
 * face from the first walker's role in use and a Show method fills it and announces it. From then
 * on OnUpdate, the inventories' time events or a tap end the visit, each of them through
 * ReturnToPool. ReturnToPool empties the walker list, so any code that still needs the visitors
 * must copy them first. Healer and speed stays count down in selfTimer inside the bubble, while
 * the offer, merchant and advice countdowns live in the save's inventories.
 */
#include "game/visitors/wandering_worker_bubble.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/get_timer_by_second.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/pooling.h"
#include "game/presentation/pooling_returner.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/worker_group_hover_tap_from_worker.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_count.h"
#include "game/units/worker_explorer.h"
#include "game/units/worker_roles.h"
#include "game/units/worker_wiseman.h"
#include "game/visitors/wiseman_healing_controller.h"

namespace game {

using W = Wandering_Worker_Bubble;
// Only the show event is defined here; onRequestBubbleTap and onNewWorkerTapEvent are references
// to the Request_Panel's own events.
W::OnRequestBubblePopUp W::onRequestBubbleShow;
W::OnTapEvent W::onNewWorkerIAPTapEvent, W::onMerchantTapIAPEvent, W::onMerchantTapEvent, W::onWisemanTapEvent,
    W::onWisemanHealTapEvent, W::onWisemanSpeedTapEvent, W::onDailymanTapEvent;
W::OnBubbleSelfTimer W::onBubbleSelfTimerTap;
W::OnIAPBubblePopUp W::onDailymanBubbleTap, W::onDailymanBubbleShow, W::onWisemanSpeedBubbleTap,
    W::onWisemanHealBubbleTap, W::onWisemanBubbleTap, W::onWisemanBubbleShow, W::onMerchantBubbleShow,
    W::onMerchantBubbleTap, W::onIAPBubbleShow, W::onIAPBubbleTap;

namespace {

// A missing role counts as not in use, so a role that passes this test can be dereferenced.
bool InUse(const auto* part) { return part && part->m_IsUse(); }

// Matches anywhere in the text, not just at its start.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The show time of an offer, searched as the shop lists them: hiring boards, packs, gems, others.
const float* OfferShowTimer(const Game_Database& db, const std::string& uid) {
    // Returns the address of the offer's own field, so null can mean "no such offer" and stay
    // distinct from a show time of 0. The pointer is good only while the database list is left
    // unchanged.
    const auto find = [&uid](const auto& list) -> const float* {
        for (const auto& offer : list)
            if (offer.uid == uid) return &offer.showTimer;
        return nullptr;
    };
    if (const float* t = find(db.iap_Hiring_Board_Datas)) return t;
    if (const float* t = find(db.iap_Pack_Datas)) return t;
    if (const float* t = find(db.iap_Gem_Datas)) return t;
    return find(db.iap_Other_Datas);
}

}  // namespace

void Wandering_Worker_Bubble::OnCreate() {
    // These events are static and shared by all bubbles, so a handler must check for itself that
    // the news concerns its own visit before it ends anything.
    Listen(King::onWorkerCapacityChange, [this](bool isFull) { King_onWorkerCapacityChange(isFull); });
    Listen(IAP_Inventory::onTimeChanged, [this](const std::string& uid) { IAP_Inventory_onTimeChanged(uid); });
    Listen(Wiseman_Inventory::onTimeChanged, [this](const std::string& uid) { Wiseman_Inventory_onTimeChanged(uid); });
    Listen(Wiseman_Healing_Controller::onReturnWisemanHealerBubble,
           [this](Worker* w) { Wiseman_Healing_Controller_onReturnWisemanHealerBubble(w); });
}

// Looks at the front entry only: a second walker never stands in for the first. Null is a normal
// answer, for example after ReturnToPool has emptied the list, so callers have to check for it.
Worker* Wandering_Worker_Bubble::m_FirstWorker() const {
    return workers.empty() ? nullptr : workers.front().get();
}

// Reads the flags that RefreshNewWorkerBubble clears and ShowIAP or ShowMerchant then sets, so the
// answer is right only once the face has been chosen.
std::string Wandering_Worker_Bubble::GetParam2() const {
    if (isIAPStarterPack) return "sellStarterPack";
    return isSellItem ? "sellItem" : "hire";
}

void Wandering_Worker_Bubble::Initialize(const Step& offered, const Walkers& visitors) {
    // A reused bubble still carries the uid of its last offer, and only ShowIAP sets a new one.
    // Left in place, it would let that old offer's timeout close an unrelated visit through
    // IAP_Inventory_onTimeChanged.
    iapUID.clear();
    step = offered;
    workers = visitors;
    // A tap on the first walker comes here alone (he answers for the bubble).
    if (Worker* first = m_FirstWorker())
        if (auto* tap = Worker_Group_Hover_Tap_From_Worker::Of(*first))
            tap->OfferedBy(*this, [this, w = eng::Ref<Worker>(first)] { Worker_onNewWorkerTap(w.get()); });
    // Step and workers must already be stored, as the choice of face reads both.
    RefreshNewWorkerBubble(true);
    Tutorial_State::lastHintPosition = transform().position();
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayBubbleShow(transform().position());
}

// Resets the state of the last face, turns all faces off and shows the one for the first walker.
// It runs for a new visit and again after a tap refused for want of room, so the show events can
// be raised more than once per visit.
void Wandering_Worker_Bubble::RefreshNewWorkerBubble(bool isShowRoot) {
    selfTimer = 0;
    isIAPStarterPack = false;
    isSellItem = false;
    if (isShowRoot && objBubble) {
        // A step with quantity 0 keeps the root off even though a face is still chosen below;
        // IsBubbleEnable is then false and taps on the walker are ignored.
        objBubble->SetActive(step.quantity >= 1);
        King* king = King::Of(world());
        // Explore and Wiseman visits start untinted even when the King has no room left.
        const bool roomless = step.deck_Action != Deck_Data::Deck_Action::Explore &&
                              step.deck_Action != Deck_Data::Deck_Action::Wiseman && king && king->IsWorkersFull();
        SetCapacityTint(roomless);
    }
    for (eng::Entity* face : {objNewWorkerNormalBubble.get(), objNewWorkerIAPBubble.get(), objMerchantBubble.get(),
                              objWisemanBubble.get(), objWisemanHealBubble.get(), objWisemanSpeedBubble.get(),
                              objDailymanBubble.get()})
        if (face) face->SetActive(false);
    Worker* first = m_FirstWorker();
    // Ends the visit at once, since every face below needs a first walker.
    if (!first) return GoWithoutVisitor();
    // The order of these tests is a priority. A visitor with both the offer and the merchant role
    // in use gets the offer face, and ShowIAP then looks at his merchant role itself.
    if (InUse(first->m_WorkerIAP())) return ShowIAP(*first);
    if (InUse(first->m_WorkerExplorer())) {
        Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
        // The explorer's feature hint comes once.
        if (save && save->explorerTutorial < 1) {
            Tutorial_State::OnTutorialWorker(transform().position() + eng::Vec3{0, 0, kHintAhead},
                                              Tutorial_State::kHintExplorer);
            save->explorerTutorial = 1;
        }
        return ShowNewcomer();
    }
    if (InUse(first->m_WorkerMerchant())) return ShowMerchant(*first);
    if (InUse(first->m_WorkerWiseman())) return ShowWiseman(*first);
    if (InUse(first->m_WorkerDailyman())) return ShowDailyman(*first);
    ShowNewcomer();
}

// Shows the offer visitor's face and starts or resumes the countdown of the offer named by the
// step's code. The uid is stored first, because the inventory calls, the timer text and the show
// event all use it.
void Wandering_Worker_Bubble::ShowIAP(Worker& first) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Tutorial_State::OnIAPMerchantTutorial(transform().position());
    if (objNewWorkerIAPBubble) objNewWorkerIAPBubble->SetActive(true);
    isIAPStarterPack = true;
    iapUID = step.actionCode;
    if (save) {
        const Game_Database* db = h->m_GameDatabase();
        // An uid that names no offer starts no countdown: the face shows no time.
        if (const float* show = db ? OfferShowTimer(*db, iapUID) : nullptr)
            save->iap_Inventory.AddTimeOut(iapUID, *show, Timeout_Renewal::RenewWhenTimedOut);
        save->iap_Inventory.ResumeTimeOut(iapUID);
        Save_Data* world = save->GetWorldData();
        // The merchant's own countdown starts here only if this visitor is also a merchant and the
        // world's merchant inventory holds no entry at all, so a running one is not touched.
        if (world && !world->merchant_Inventory.IsHadAnyData() && InUse(first.m_WorkerMerchant()))
            world->merchant_Inventory.AddTimeOut(kMerchantCountdown, kMerchantAfterOffer,
                                                 Timeout_Renewal::Renew);
        // Writes the first value; later ones come from IAP_Inventory_onTimeChanged.
        if (const Base_Timer_Inventory::Data* offer = save->iap_Inventory.GetData(iapUID); offer && txtIAPTimer)
            txtIAPTimer->text = Get_Timer_By_Second::GetTimerBySecond(offer->timeLeft, true);
    }
    if (Worker_IAP* role = first.m_WorkerIAP()) role->PlayScaleAnimation();
    onIAPBubbleShow.Invoke(iapUID);
}

// Shows the merchant in one of two forms, told apart by kOfferCode in the step's code: carrying
// the starter pack or selling his own wares. Each form has its own stay key, so their countdowns
// do not mix.
void Wandering_Worker_Bubble::ShowMerchant(Worker& first) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    const bool withPack = Contains(step.actionCode, kOfferCode);
    const char* stay = withPack ? kMerchantStayWithPack : kMerchantStay;
    if (world) {
        float timer = 0;
        if (withPack) {
            isIAPStarterPack = true;
            const Game_Database* db = h->m_GameDatabase();
            const std::string pack = Deck_Step_Runner::kStarterPack;
            if (const float* show = db ? OfferShowTimer(*db, pack) : nullptr)
                save->iap_Inventory.AddTimeOut(pack, *show, Timeout_Renewal::Keep);
            save->iap_Inventory.ResumeTimeOut(pack);
            // Read after the pack's entry has been added and resumed, so the merchant's stay is
            // tied to what the pack has left: with 90 seconds left on the pack, 90 is passed on as
            // his stay. Without an entry it is 0.
            timer = TimeLeftOf(save->iap_Inventory, pack);
        } else {
            isSellItem = true;
            const Game_Settings* settings = h->m_GameSettings();
            timer = settings ? settings->gameSettingData.merchantShowTimer : 0;
        }
        world->merchant_Inventory.AddTimeOut(stay, timer, Timeout_Renewal::RenewWhenTimedOut);
    }
    if (Worker_Merchant* role = first.m_WorkerMerchant()) role->PlayScaleAnimation();
    if (objMerchantBubble) objMerchantBubble->SetActive(true);
    // The events carry this uid, while the time shown below is read under the stay key.
    merchantUID = kMerchantCountdown;
    // Set once: the merchant's bubble ends only with a tap.
    if (txtMerchantTimer)
        txtMerchantTimer->text =
            Get_Timer_By_Second::GetTimerBySecond(world ? TimeLeftOf(world->merchant_Inventory, stay) : 0, true);
    onMerchantBubbleShow.Invoke(merchantUID);
}

// The step's code selects the wise man. Healer and speed set selfTimer and return early, so
// OnUpdate ends their stay; any other code is the advice face, whose stay is kept in the world's
// save and followed by Wiseman_Inventory_onTimeChanged.
void Wandering_Worker_Bubble::ShowWiseman(Worker& first) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    const float stayTime = settings ? settings->gameSettingData.wisemanTimeOut : 0;
    // Each wise man's feature hint comes once.
    const eng::Vec3 hintAt = transform().position() + eng::Vec3{0, 0, kHintAhead};
    // Takes the save's counter as a member pointer, so one helper serves all three wise men. It
    // acts only while the counter is 0 and leaves it at 1, a value for which OnUpdate still hides
    // a healer or speed hint when the stay ends.
    const auto firstSight = [save, hintAt](int Save::*tutorial, int hint) {
        if (!save || save->*tutorial != 0) return;
        Tutorial_State::OnTutorialWorker(hintAt, hint);
        save->*tutorial = 1;
    };
    if (step.actionCode == kHealCode) {
        firstSight(&Save::wisemanHealerTutorial, Tutorial_State::kHintWisemanHealer);
        if (objWisemanHealBubble) objWisemanHealBubble->SetActive(true);
        wisemanUID = "wisemanHealer";
        const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
        // Without the list the timer is 0, which OnUpdate reads as no countdown running, so the
        // healer's stay does not run out by itself.
        selfTimer = stamina ? stamina->wisemanTimerPerSpawn : 0;
        return;
    }
    if (step.actionCode == kSpeedCode) {
        firstSight(&Save::wisemanSpeedTutorial, Tutorial_State::kHintWisemanSpeed);
        if (objWisemanSpeedBubble) objWisemanSpeedBubble->SetActive(true);
        wisemanUID = "wisemanSpeed";
        selfTimer = stayTime;
        return;
    }
    firstSight(&Save::wisemanTutorial, Tutorial_State::kHintWiseman);
    Save_Data* data = save ? save->GetWorldData() : nullptr;
    if (data) data->wiseman_Inventory.AddTimeOut(kWisemanStay, stayTime, Timeout_Renewal::RenewWhenTimedOut);
    if (objWisemanBubble) objWisemanBubble->SetActive(true);
    wisemanUID = "wiseman";
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    const Worker_Wiseman* role = first.m_WorkerWiseman();
    if (imgWisemanReward && db && role)
        if (const Resources_Data* gift = db->GetResourcesDataByCurrencyType(role->wisemanReward)) {
            auto& library = world().Service<eng::SpriteLibrary>();
            if (library.Contains(gift->icon)) imgWisemanReward->sprite = library.Find(gift->icon);
        }
    // The fill is the share of the stay still left: 30 of 120 seconds gives 0.25. The test on
    // stayTime prevents a division by zero when the settings are missing.
    if (imgWisemanFill)
        imgWisemanFill->SetFillAmount(data && stayTime > 0 ? TimeLeftOf(data->wiseman_Inventory, kWisemanStay) / stayTime : 0);
    onWisemanBubbleShow.Invoke(wisemanUID);
}

void Wandering_Worker_Bubble::ShowDailyman(Worker& first) {
    if (Worker_Dailyman* role = first.m_WorkerDailyman()) role->PlayScaleAnimation();
    if (objDailymanBubble) objDailymanBubble->SetActive(true);
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    // Counts from one: with 3 features unlocked the face shows 4.
    if (txtDailymanDayAmount && save) txtDailymanDayAmount->text = std::to_string(save->unlockedFeatures.size() + 1);
    dailymanUID = "dailyman";
    onDailymanBubbleShow.Invoke(dailymanUID);
}

void Wandering_Worker_Bubble::ShowNewcomer() {
    if (objNewWorkerNormalBubble) objNewWorkerNormalBubble->SetActive(true);
    // A declined offer is not announced again, but the automatic order below is still asked for.
    if (!IsOfferDeclined()) RaiseShowOrTap(onRequestBubbleShow);
    // Must come last. The face and root have to be on for an automatic tap to be accepted, and an
    // accepted one sends this bubble back to its pool during the call, with its walkers cleared.
    onAutoOrder.Invoke();
}

bool Wandering_Worker_Bubble::IsOfferDeclined() const {
    const Worker* first = m_FirstWorker();
    return first && first->isOfferDeclined;
}

// Its visitors are gone (hired elsewhere, walked off): nothing is left to offer or tap.
void Wandering_Worker_Bubble::GoWithoutVisitor() {
    if (objBubble) objBubble->SetActive(false);
    ReturnToPool();
}

// Gives 0 both for a missing entry and for one that has run out. Code that must tell them apart
// calls GetData itself, as IAP_Inventory_onTimeChanged does.
float Wandering_Worker_Bubble::TimeLeftOf(Base_Timer_Inventory& list, const std::string& uid) const {
    const Base_Timer_Inventory::Data* d = list.GetData(uid);
    return d ? d->timeLeft : 0;
}

void Wandering_Worker_Bubble::OnUpdate() {
    // Stands before the timer test because a newcomer's face has no countdown; after it, this
    // check would never be reached for one.
    if (IsShowing(objNewWorkerNormalBubble) && IsBubbleEnable() && !m_FirstWorker()) return GoWithoutVisitor();
    // Only the healer and speed faces set selfTimer, so the rest of the method is theirs.
    if (selfTimer <= 0) return;
    selfTimer -= Debugger::GameDeltaTime();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (IsShowing(objWisemanHealBubble)) {
        const Stamina_List* stamina = h ? h->m_StaminaList() : nullptr;
        const float whole = stamina ? stamina->wisemanTimerPerSpawn : 0;
        if (imgWisemanHealerFill && whole > 0) imgWisemanHealerFill->SetFillAmount(selfTimer / whole);
    } else if (IsShowing(objWisemanSpeedBubble)) {
        const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
        const float whole = settings ? settings->gameSettingData.wisemanTimeOut : 0;
        if (imgWisemanSpeedFill && whole > 0) imgWisemanSpeedFill->SetFillAmount(selfTimer / whole);
    }
    if (selfTimer > 0) return;
    // The stay is over: his hint goes if it still points at him, and he walks off.
    Save* save = h ? h->m_Save() : nullptr;
    // The counter is 1 from the moment the hint was given; at 2 or more the hint is left alone.
    if (save && ((IsShowing(objWisemanHealBubble) && save->wisemanHealerTutorial < 2) ||
                 (IsShowing(objWisemanSpeedBubble) && save->wisemanSpeedTutorial <= 1)))
        Tutorial_State::onTapHintHide.Invoke();
    // ReturnToPool clears the member list, so without this copy the King would be given nobody to
    // send away.
    const Walkers leaving = workers;
    ReturnToPool();
    if (King* king = King::Of(world())) king->RejectWanderingWorker(nullptr, leaving);
}

// The uid is ignored: any change in the inventory makes the advice face read its own stay again.
// If the world's save is missing the time counts as 0, which ends the bubble.
void Wandering_Worker_Bubble::Wiseman_Inventory_onTimeChanged(const std::string&) {
    if (!IsShowing(objWisemanBubble) || step.actionCode == kHealCode || step.actionCode == kSpeedCode) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    const float whole = settings ? settings->gameSettingData.wisemanTimeOut : 0;
    const float left = world ? TimeLeftOf(world->wiseman_Inventory, kWisemanStay) : 0;
    if (imgWisemanFill) imgWisemanFill->SetFillAmount(whole > 0 ? left / whole : 0);
    if (left > 0) return;
    // His stay is over; sending him away is his controller's.
    objWisemanBubble->SetActive(false);
    ReturnToPool();
}

void Wandering_Worker_Bubble::IAP_Inventory_onTimeChanged(const std::string& uid) {
    // An empty uid means this visit has no offer, and changes to other offers are not its concern.
    if (iapUID.empty() || uid != iapUID) return;
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    const Base_Timer_Inventory::Data* offer = save ? save->iap_Inventory.GetData(iapUID) : nullptr;
    // A missing entry is not treated as run out: the bubble stays.
    if (!offer) return;
    if (txtIAPTimer) txtIAPTimer->text = Get_Timer_By_Second::GetTimerBySecond(offer->timeLeft, true);
    if (offer->timeLeft > 0) return;
    if (objNewWorkerIAPBubble) objNewWorkerIAPBubble->SetActive(false);
    ReturnToPool();
}

void Wandering_Worker_Bubble::Wiseman_Healing_Controller_onReturnWisemanHealerBubble(Worker* healer) {
    // The null test matters because an emptied bubble has a null first walker too; without it, an
    // event carrying null would match each empty bubble and return it again.
    if (healer && healer == m_FirstWorker()) ReturnToPool();
}

// Besides colouring the icon, this remembers the state shown, which King_onWorkerCapacityChange
// needs to notice that room has been freed.
void Wandering_Worker_Bubble::SetCapacityTint(bool isFull) {
    isShownFull = isFull;
    if (workerIcon) workerIcon->color = isFull ? redTint : eng::Color::White();
}

void Wandering_Worker_Bubble::King_onWorkerCapacityChange(bool isFull) {
    // Has to be worked out before SetCapacityTint overwrites isShownFull; afterwards the change
    // from full to free could no longer be seen.
    const bool freed = isShownFull && !isFull;
    SetCapacityTint(isFull);
    // An automatic tap refused for want of room is not queued again by itself: once a new
    // house makes room, the newcomers still waiting ask once more, or the village would never
    // hire again (no new pair walks in while they wait).
    if (freed && IsBubbleEnable() && IsShowing(objNewWorkerNormalBubble) && m_FirstWorker()) onAutoOrder.Invoke();
}

// Finds the face by comparing entity addresses with the tap targets; an entity that is none of
// them does nothing. All taps are dropped while a worker group is using the request panel.
void Wandering_Worker_Bubble::OnBubbleTap(const eng::Entity& face) {
    if (King::IsAnyWorkerGroupUsingRequestPanel(world())) return;
    const eng::Entity* tapped = &face;
    if (tapped == objNormalTapListener.get()) return OnNewWorkerBtnTap(false);
    if (tapped == objIAPTapListener.get()) return OnIAPTap();
    if (tapped == objMerchantTapListener.get()) return OnMerchantTap();
    if (tapped == objWisemanTapListener.get()) return OnWisemanTap();
    if (tapped == objWisemanHealTapListener.get()) return OnSelfTimerTap(onWisemanHealBubbleTap, onWisemanHealTapEvent);
    if (tapped == objWisemanSpeedTapListener.get())
        return OnSelfTimerTap(onWisemanSpeedBubbleTap, onWisemanSpeedTapEvent);
    if (tapped == objDailymanTapListener.get()) OnDailymanTap();
}

void Wandering_Worker_Bubble::Worker_onNewWorkerTap(Worker* worker) {
    // The tap hook set in Initialize can outlive its visit, so the walker must still be the first
    // one of a bubble that is showing.
    if (!worker || !IsBubbleEnable() || worker != m_FirstWorker()) return;
    if (InUse(worker->m_WorkerIAP())) return OnIAPTap();
    if (InUse(worker->m_WorkerMerchant())) return OnMerchantTap();
    if (InUse(worker->m_WorkerWiseman())) return OnWisemanTap();
    if (InUse(worker->m_WorkerDailyman())) return OnDailymanTap();
    // The explorer ends up here as well, since he shares the newcomer's face.
    OnNewWorkerBtnTap(false);
}

void Wandering_Worker_Bubble::HintAt(const eng::Entity* at) {
    if (Request_Panel* panel = Request_Panel::Of(world()); panel && at) panel->OnHintBuilder(at->transform().position(), 0);
}

void Wandering_Worker_Bubble::EndWithTap(eng::Entity* face, OnIAPBubblePopUp& tapped, const std::string& uid,
                                         OnTapEvent& offer) {
    // Taps on the walker reach this method without passing through OnBubbleTap, so the panel test
    // is needed here too.
    if (King::IsAnyWorkerGroupUsingRequestPanel(world())) return;
    HintAt(face);
    // The pool may hand this bubble out again from the handlers.
    const Walkers visitors = workers;
    const Step offered = step;
    tapped.Invoke(uid);
    offer.Invoke(offered, visitors);
    if (face) face->SetActive(false);
    ReturnToPool();
}

void Wandering_Worker_Bubble::OnIAPTap() {
    // Passes the root and not the face, so the whole bubble is switched off;
    // RefreshNewWorkerBubble decides on the root again at the next visit.
    EndWithTap(objBubble.get(), onIAPBubbleTap, iapUID, onNewWorkerIAPTapEvent);
}

void Wandering_Worker_Bubble::OnMerchantTap() {
    // The same test as in ShowMerchant, so the panel that opens matches the form that was shown.
    const bool withPack = Contains(step.actionCode, kOfferCode);
    EndWithTap(objMerchantBubble.get(), onMerchantBubbleTap, merchantUID,
               withPack ? onMerchantTapIAPEvent : onMerchantTapEvent);
}

void Wandering_Worker_Bubble::OnWisemanTap() {
    EndWithTap(objWisemanBubble.get(), onWisemanBubbleTap, wisemanUID, onWisemanTapEvent);
}

void Wandering_Worker_Bubble::OnDailymanTap() {
    EndWithTap(objDailymanBubble.get(), onDailymanBubbleTap, dailymanUID, onDailymanTapEvent);
}

// Unlike EndWithTap, this keeps the walkers and the timer, so the face can be tapped again and
// OnUpdate still ends the stay when the time is up.
void Wandering_Worker_Bubble::OnSelfTimerTap(OnIAPBubblePopUp& tapped, OnTapEvent& offer) {
    if (King::IsAnyWorkerGroupUsingRequestPanel(world())) return;
    // The bubble stays and its countdown goes on; the panel follows it.
    tapped.Invoke(wisemanUID);
    offer.Invoke(step, workers);
    // Hands over the bubble itself, which lets the listener read the running time through
    // m_SelfTimer.
    onBubbleSelfTimerTap.Invoke(this);
}

// Handles both the player's tap and the automatic order. With room, or for an Explore step even
// without it, the visit ends and the panel event is raised; otherwise the player is told why and
// the bubble stays.
void Wandering_Worker_Bubble::OnNewWorkerBtnTap(bool isAutoOrder) {
    if (King::IsAnyWorkerGroupUsingRequestPanel(world())) return;
    King* king = King::Of(world());
    const bool isFull = king && king->IsWorkersFull();
    Worker* first = m_FirstWorker();
    if (!first) return GoWithoutVisitor();
    // An automatic order gives up silently here, so the toast, the sound and the camera hint below
    // come only from a real tap.
    if (isAutoOrder && (isFull || (first && InUse(first->m_WorkerExplorer())) || IsShowing(objNewWorkerIAPBubble) ||
                        IsShowing(objMerchantBubble) || !IsBubbleEnable()))
        return;
    if (!isFull || step.deck_Action == Deck_Data::Deck_Action::Explore) {
        if (!isAutoOrder) HintAt(objBubble.get());
        // A player's tap is always reported, an automatic one only if the offer was not declined.
        // It has to happen before ReturnToPool, because RaiseShowOrTap reads the walkers.
        if (!isAutoOrder || !IsOfferDeclined()) RaiseShowOrTap(onRequestBubbleTap);
        const Walkers visitors = workers;  // the pool may hand this bubble out again from the handlers
        const Step offered = step;
        if (objBubble) objBubble->SetActive(false);
        ReturnToPool();
        // Raised after the bubble has been returned and its list cleared, so the handlers must be
        // given the copies.
        onNewWorkerTapEvent.Invoke(isAutoOrder, offered, visitors);
        return;
    }
    // No room: say so, and the bubble stays for later.
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->ShowToastMessage("Not enough buildings");
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayNotEnough();
    if (objBubble) objBubble->SetActive(false);
    // Switches the root back on for a step with quantity of at least 1 and runs ShowNewcomer
    // again. The automatic order this asks for stops at the isFull test above, so the refusal does
    // not repeat itself.
    RefreshNewWorkerBubble(true);
    PointAtNoRoom();
}

void Wandering_Worker_Bubble::PointAtNoRoom() {
    // The worker counter shakes and the camera points at a builder: more houses mean more room.
    King* king = King::Of(world());
    // Prefers the counter the King refers to and searches the world only when he has none or there
    // is no King.
    Worker_Count* counter = king && king->worker_Count ? king->worker_Count.get() : Worker_Count::Of(world());
    if (counter) counter->PlayShakeAlert();
    if (Request_Panel* panel = Request_Panel::Of(world())) panel->HintFirstBuilder();
}

// Builds the four arguments shared by the show and tap events. Missing save data gives 0 for the
// order and the worker count, and does not stop the event.
void Wandering_Worker_Bubble::RaiseShowOrTap(OnRequestBubblePopUp& event) {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    // Named as the hire panel will offer it: the first world steers its first hires.
    const Worker* first = m_FirstWorker();
    // The local variable named world hides the method of that name, hence the explicit this.
    Request_Panel* panel = Request_Panel::Of(this->world());
    Worker_Group_Type offered = panel ? panel->OfferedClass(step, workers) : Worker_Group_Type::Null;
    // Falls back to the first walker's own class when there is no panel or it names none.
    if (offered == Worker_Group_Type::Null && first) offered = first->worker_Group_Type;
    event.Invoke(std::string(NameOf(offered)), GetParam2(),
                 save ? save->requestOrder : 0, world ? world->save_Workers.GetWorkerCount() : 0);
}

// With the list empty, m_FirstWorker gives null, so late walker taps and healer events no longer
// match this bubble. The step and uids stay until later visits overwrite them.
void Wandering_Worker_Bubble::ReturnToPool() {
    workers.clear();
    selfTimer = 0;
    Pooling* pool = pooling_Returner ? pooling_Returner->pooling.get() : nullptr;
    // Without a pool the visit is still ended, but the entity stays where it is.
    if (pool) pool->ReturnObject(&entity());
}

}  // namespace game
