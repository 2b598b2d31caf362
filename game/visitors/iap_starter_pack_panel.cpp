/*
 * Offers a visitor's pack through the store and settles what becomes of the visitor. A bubble tap
 * calls Open, which keeps the step, the walkers and the pack found by the step's action code; the
 * display, the purchase and the refusal all read these until the next Open. A completed purchase
 * executes the pack, flies its currencies, sends the visitor off and lets the queued workers
 * appear one after another. A refusal, or the countdown reaching zero, sends the visitor off or
 * brings his bubble back.
 */
#include "game/visitors/iap_starter_pack_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/time.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_database.h"
#include "game/foundation/get_timer_by_second.h"
#include "game/foundation/iap_store.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/screen_center.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_blocker.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_roles.h"
#include "game/visitors/iap_panel.h"
#include "game/visitors/shop_purchase.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "game/world/center_point_group.h"

namespace game {
namespace {

constexpr const char* kMerchantStayWithPack = Wandering_Worker_Bubble::kMerchantStayWithPack;

// Fly sprites of the holder by currency: how many flies, and the entries they show.
struct Currency_Fly {
    Currency_Type currency;
    std::vector<int> sprites;
};
const Currency_Fly kFlies[] = {{Currency_Type::Wood, {4}},
                               {Currency_Type::Stone, {3}},
                               {Currency_Type::Food, {0, 1, 2}},
                               {Currency_Type::Gem, {6}},
                               {Currency_Type::Marble, {5}}};

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char. It
    // works byte by byte, so multi-byte letters are not raised.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

IAP_Starter_Pack_Panel::OnIAPPanelDecide IAP_Starter_Pack_Panel::onIAPPanelAccept;
IAP_Starter_Pack_Panel::OnIAPPanelDecide IAP_Starter_Pack_Panel::onIAPPanelDecline;
IAP_Starter_Pack_Panel::OnIAPPanelDecide IAP_Starter_Pack_Panel::onIAPPanelSuccess;

void IAP_Starter_Pack_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Bind(btnNo, &IAP_Starter_Pack_Panel::OnNoButtonTap);
    Bind(btnYes, &IAP_Starter_Pack_Panel::OnYesButtonTap);
    Bind(btnYesFree, &IAP_Starter_Pack_Panel::OnYesButtonTap);
    // Both bubble taps open the same panel; the flag only decides whether the tutorial is told.
    Listen(Wandering_Worker_Bubble::onNewWorkerIAPTapEvent,
           [this](const Step& s, const Walkers& w) { Open(s, w, true); });
    Listen(Wandering_Worker_Bubble::onMerchantTapIAPEvent,
           [this](const Step& s, const Walkers& w) { Open(s, w, false); });
    Listen(IAP_Inventory::onTimeChanged, [this](const std::string& uid) { IAP_Inventory_onTimeChanged(uid); });
}

void IAP_Starter_Pack_Panel::Open(const Step& s, const Walkers& w, bool isOfferVisitor) {
    isShowTimer = true;
    step = s;
    workers = w;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    // An unknown action code leaves iapData null and iapUID empty. The panel still opens, with no
    // title or rewards, and a yes then ends in the failure toast.
    iapData = db ? db->GetIAPPackData(step.actionCode) : nullptr;
    iapUID = iapData ? iapData->uid : std::string();
    if (isOfferVisitor) Tutorial_State::OnOpenIAPStarterPanel();
    OnShow();
}

void IAP_Starter_Pack_Panel::OnShow() {
    ParseTimer();
    ParseTitle();
    ParseItemReward();
    ParseCost();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyShow);
    ShowPanel(1);
}

void IAP_Starter_Pack_Panel::ParseTimer() {
    if (objTimer) objTimer->SetActive(isShowTimer);
    Save* save = HeldSave();
    const Base_Timer_Inventory::Data* row = save && !iapUID.empty() ? save->iap_Inventory.GetData(iapUID) : nullptr;
    if (isShowTimer && row && txtTimer) txtTimer->text = Get_Timer_By_Second::GetTimerBySecond(row->timeLeft, true);
}

void IAP_Starter_Pack_Panel::ParseTitle() {
    const std::string title = iapData ? Upper(iapData->title) : std::string();
    for (const eng::Ref<eng::Text>& t : txtsPackTitle)
        if (t) t->text = title;
}

std::vector<IAP_Pack_Data::Data> IAP_Starter_Pack_Panel::MergedRows(const IAP_Pack_Data& pack) {
    std::vector<IAP_Pack_Data::Data> merged;
    for (const IAP_Pack_Data::Data& row : pack.datas) {
        // Rows merge only if class and currency both match, at the place of the first one: gems
        // 100, wood 20, gems 50 become gems 150, wood 20. This serves the display; the purchase
        // works from the unmerged pack.
        auto same = std::find_if(merged.begin(), merged.end(), [&](const IAP_Pack_Data::Data& m) {
            return m._class == row._class && m.currency == row.currency;
        });
        if (same != merged.end()) same->costOrReward += row.costOrReward;
        else merged.push_back(row);
    }
    return merged;
}

void IAP_Starter_Pack_Panel::ParseItemReward() {
    // All slots are hidden first, or a shorter pack would leave rewards of the previous one on
    // show.
    for (const eng::Ref<IAP_Starter_Pack_Item>& slot : iAP_Starter_Pack_Items)
        if (slot && slot->obj) slot->obj->SetActive(false);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!iapData || !db) return;
    const std::vector<IAP_Pack_Data::Data> entries = MergedRows(*iapData);
    // Entries beyond the last slot are not shown.
    for (std::size_t i = 0; i < entries.size() && i < iAP_Starter_Pack_Items.size(); ++i) {
        IAP_Starter_Pack_Item* slot = iAP_Starter_Pack_Items[i].get();
        if (!slot) continue;
        if (slot->obj) slot->obj->SetActive(true);
        const IAP_Pack_Data::Data& e = entries[i];
        // No currency marks a worker entry, whose picture is drawn at 350 instead of 175.
        const bool worker = e.currency == Currency_Type::None;
        const Worker_Data* w = worker ? db->GetWorkerByType(e._class) : nullptr;
        const Resources_Data* r = worker ? nullptr : db->GetResourcesDataByCurrencyType(e.currency);
        const Sprite picture = w ? w->illustrationClass : r ? r->icon20px : Sprite{};
        const float side = worker ? 350.0f : 175.0f;
        for (eng::Image* image : {slot->m_Img(), slot->m_Img2()}) {
            if (!image) continue;
            Base_Item::ShowSprite(image, picture);
            if (auto* rect = image->entity().GetComponent<eng::UIRect>()) rect->sizeDelta = {side, side};
        }
        // A slot can change between worker and currency from one opening to the next, so the
        // offset is also set back to 0.
        if (eng::Image* image = slot->m_Img())
            if (auto* rect = image->entity().GetComponent<eng::UIRect>())
                rect->anchoredPosition.y = worker ? -15.0f : 0.0f;
        if (slot->txt) slot->txt->text = "x" + std::to_string(e.costOrReward);
    }
}

void IAP_Starter_Pack_Panel::ParseCost() {
    const IAP_Store* store = IAP_Store::Get();
    const std::string price = store && iapData ? store->PriceText(iapData->sku) : IAP_Store::kBuyText;
    for (const eng::Ref<eng::Text>& t : txtsCost)
        if (t) t->text = price;
    // The store sells this pack, so the plain yes button shows and the other two are hidden,
    // whatever state they were left in.
    if (objYes) objYes->SetActive(true);
    if (objYesNotEnough) objYesNotEnough->SetActive(false);
    if (objYesFree) objYesFree->SetActive(false);
}

void IAP_Starter_Pack_Panel::IAP_Inventory_onTimeChanged(const std::string& uid) {
    // The inventory reports every offer; the empty test covers the time before a pack was first
    // opened.
    if (iapUID.empty() || uid != iapUID) return;
    Save* save = HeldSave();
    const Base_Timer_Inventory::Data* row = save ? save->iap_Inventory.GetData(uid) : nullptr;
    if (!row) return;
    if (txtTimer) txtTimer->text = Get_Timer_By_Second::GetTimerBySecond(row->timeLeft, true);
    // Running out counts as a tap on no, with the same sound, tap block and refusal.
    if (row->timeLeft <= 0) OnNoButtonTap();
}

void IAP_Starter_Pack_Panel::BlockTaps() {
    eng::Animator* a = m_Animator();
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(a ? a->entity() : entity(), kTapBlockSeconds);
}

void IAP_Starter_Pack_Panel::OnYesButtonTap() {
    BlockTaps();
    OnYesBtnTap();
}

void IAP_Starter_Pack_Panel::OnYesBtnTap() {
    // Raised before the store is asked, so it tells only that the player agreed; onIAPPanelSuccess
    // follows a completed purchase.
    onIAPPanelAccept.Invoke(iapUID);
    IAP_Store* store = IAP_Store::Get();
    // Captures the world rather than the panel, so the store callback can carry a copy of it.
    const auto failed = [&world = world()] {
        if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world)) toast->ShowToastMessage(kPurchaseFailed);
    };
    if (!store || !iapData) return failed();
    // The panel stays open on a cancel or a failure: the player may try again or decline.
    eng::Ref<IAP_Starter_Pack_Panel> self(this);
    // The store may answer after the panel is gone, which the Ref reveals.
    store->Buy(iapData->sku, [self, failed](IAP_Store::Outcome outcome) {
        IAP_Starter_Pack_Panel* panel = self.get();
        if (!panel) return;
        if (outcome == IAP_Store::Outcome::Bought) panel->SuccessBought();
        else if (outcome == IAP_Store::Outcome::Failed) failed();
    });
}

// The store reported the purchase: the pack is quoted and executed, then shown leaving.
void IAP_Starter_Pack_Panel::SuccessBought() {
    if (!iapData) return;
    const Offer_Quote quote = QuoteStarterPack(*iapData, Village::Of(world()));
    // A failed execute leaves the panel open and raises no success event.
    if (!ExecuteStarterPack(*iapData, quote, Village::Of(world()))) return;
    FlyCurrencies(quote);
    // The position is read before the visitors are sent off, because the bought workers start from
    // there. With no visitor left it is the default vector.
    Worker* first = FirstWorker();
    const eng::Vec3 at = first ? first->transform().position() : eng::Vec3{};
    if (King* king = King::Of(world()))
        king->RejectWanderingWorker(first ? first->m_WorkerGroup() : nullptr, workers, {.isIAPPaid = true});
    StartGiveWorker(at);
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyTaken);
    onIAPPanelSuccess.Invoke(iapUID);
    IAP_Panel::UnlockIAPDaily();
}

void IAP_Starter_Pack_Panel::FlyCurrencies(const Offer_Quote& quote) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const std::vector<Sprite> sprites = h ? h->m_FlySprites() : std::vector<Sprite>{};
    const eng::Vec3 from = objYes ? ScreenCenterOf(*objYes) : eng::Vec3{};
    for (const Offer_Quote::Gift& gift : quote.gives) {
        if (gift.currency == Currency_Type::None) continue;
        for (const Currency_Fly& fly : kFlies) {
            if (fly.currency != gift.currency) continue;
            // The gift is split evenly over the flies of its currency: 30 food make three flies of
            // 10. A currency without an entry in kFlies gets none.
            const int count = static_cast<int>(fly.sprites.size());
            for (int entry : fly.sprites) {
                const Sprite icon = entry < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(entry)] : Sprite{};
                UI_Coin_Fly_Effect::onFlyWithIcon.Invoke({.pos = from,
                                      .amount = static_cast<float>(gift.amount / count),
                                      .currencyType = gift.currency,
                                      .icon = icon});
            }
        }
    }
}

void IAP_Starter_Pack_Panel::StartGiveWorker(eng::Vec3 pos) {
    // Two routines must not empty the same queue side by side, so a running one is stopped first.
    StopRoutine(giveWorkerCoroutine);
    giveWorkerCoroutine = StartRoutine(GiveWorkerCoroutine(pos));
}

// The position is taken by value because it must live through the waits between frames.
eng::Routine IAP_Starter_Pack_Panel::GiveWorkerCoroutine(eng::Vec3 pos) {
    for (;;) {
        // Fetched again in each round, since the world's data and the king may change during a
        // wait.
        Save_Data* data = WorldData();
        King* king = King::Of(world());
        if (!data || !king || data->iapWorkersToSpawn.empty()) co_return;
        // Workers leave from the end of the queue, so the last one queued appears first.
        const Worker_Group_Type type = data->iapWorkersToSpawn.back();
        // A worker no group takes now stays queued for the next world-ready.
        if (!king->CanTakeBoughtWorker(type)) co_return;
        if (!king->AddWorker(type, pos, nullptr, kBoughtHire)) co_return;
        // Removed only after the king has taken him; a refusal keeps the worker in the queue.
        data->iapWorkersToSpawn.pop_back();
        float waited = 0;
        while (waited < kWorkerEvery) {
            co_await eng::NextFrame{};
            // The wait follows the debug speed: at a factor of 2 it takes half as long.
            waited += eng::Time::Get().deltaTime * Debugger::speedChange();
        }
    }
}

Worker* IAP_Starter_Pack_Panel::FirstWorker() const {
    // A visitor can vanish while the panel is open, so empty refs are skipped.
    for (const eng::Ref<Worker>& w : workers)
        if (w) return w.get();
    return nullptr;
}

void IAP_Starter_Pack_Panel::OnNoButtonTap() {
    BlockTaps();
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestDecline();
    OnNoBtnTap();
}

void IAP_Starter_Pack_Panel::OnNoBtnTap() {
    Save* save = HeldSave();
    Save_Data* data = WorldData();
    if (!save) return;
    const Base_Timer_Inventory::Data* row = save->iap_Inventory.GetData(step.actionCode);
    // Once the pack is bought, a late no or a last timer event must not decline it.
    if (row && row->isBought) return;
    Worker* first = FirstWorker();
    // Without a visitor the type is Null, which leads to the first branch, where nobody is sent
    // away.
    const Worker_Group_Type type = first ? first->worker_Group_Type : Worker_Group_Type::Null;
    King* king = King::Of(world());
    if (type != Worker_Group_Type::Merchant && type != Worker_Group_Type::IAP) {
        if (king && first) king->RejectWanderingWorker(first->m_WorkerGroup(), workers);
    } else {
        // The visitor stays; his bubble comes back while his offer still runs.
        const Base_Timer_Inventory::Data* stay = data ? data->merchant_Inventory.GetData(kMerchantStayWithPack) : nullptr;
        const Base_Timer_Inventory::Data* offer = iapUID.empty() ? nullptr : save->iap_Inventory.GetData(iapUID);
        const Worker_IAP* role = first ? first->m_WorkerIAP() : nullptr;
        // The bubble returns if the merchant's stay with the pack has not timed out, or if the
        // visitor's IAP role is in use and the pack's offer has not timed out.
        const bool running = (stay && !stay->isTimeOut) || (role && role->m_IsUse() && offer && !offer->isTimeOut);
        Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Of(world());
        if (running && pool && first) {
            eng::Vec3 at = Center_Point_Group::GetCenterPoint(&workers);
            at.z += kBubbleShift;
            pool->SpawnAtPosition(at, first->step, workers);
        }
    }
    onIAPPanelDecline.Invoke(iapUID);
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyHide);
    // The shop's readiness is checked after a decline as well as after a purchase.
    IAP_Panel::UnlockIAPDaily();
}

}  // namespace game
