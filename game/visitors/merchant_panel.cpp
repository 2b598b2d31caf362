#include "game/visitors/merchant_panel.h"

#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/tap_blocker.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"

namespace game {

Merchant_Panel::OnSuccessBuy Merchant_Panel::onSuccessBuy;
Merchant_Panel::OnWatchAds Merchant_Panel::onWatchAds;

void Merchant_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Bind(btnNo, &Merchant_Panel::OnNoButtonTap);
    Listen(Wandering_Worker_Bubble::onMerchantTapEvent,
           [this](const Step& s, const Walkers& w) { Wandering_Worker_Bubble_onMerchantTapEvent(s, w); });
    Listen(Merchant_Item::onEnough, [this](int c, Worker_Group_Type t, Currency_Type cur, int slot, eng::Vec3 at) {
        Merchant_Item_onEnough(c, t, cur, slot, at);
    });
    Listen(Merchant_Item::onNotEnough, [](const std::string& text) {
        if (Not_Enough_Cost* toast = Not_Enough_Cost::Get()) toast->ShowToastMessage(text);
    });
    Listen(Wandering_Worker::onMerchantSpawn, [this] { Wandering_Worker_onMerchantSpawn(); });
}

Merchant_Daily_Save::Data* Merchant_Panel::Offer(int slot) {
    Save* save = HeldSave();
    if (!save || slot < 0 || slot >= static_cast<int>(save->merchant_Daily_Save.datas.size())) return nullptr;
    return &save->merchant_Daily_Save.datas[static_cast<std::size_t>(slot)];
}

void Merchant_Panel::RebuildWorkerClasses() {
    // One class per offer: a placeholder for the video, the drawn row's class for a worker.
    currentWorkerClasses.clear();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    Save* save = HeldSave();
    if (!save || !db) return;
    for (const Merchant_Request::Data& row : save->merchant_Daily_Save.items)
        currentWorkerClasses.push_back(row.IsVideoOffer() ? Worker_Group_Type::Woodcutter
                                                          : db->GetWorkerByTypeString(row.workerType));
}

void Merchant_Panel::Wandering_Worker_onMerchantSpawn() {
    for (const eng::Ref<eng::UIRect>& rect : rectTransformsWood)
        if (rect) rect->SetSize({rect->sizeDelta.x, kWoodHeight});
    RebuildWorkerClasses();
}

void Merchant_Panel::Wandering_Worker_Bubble_onMerchantTapEvent(const Step& s, const Walkers& w) {
    step = s;
    workers = w;
    for (std::size_t i = 0; i < objsPiece.size(); ++i)
        if (objsPiece[i]) objsPiece[i]->SetActive(i < kPiecesShown);
    OnShow();
}

void Merchant_Panel::OnShow() {
    ParseItemReward();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyShow);
    ShowPanel(1);
}

void Merchant_Panel::ParseItemReward() {
    if (currentWorkerClasses.empty()) RebuildWorkerClasses();
    Save* save = HeldSave();
    const std::size_t offers = save ? save->merchant_Daily_Save.datas.size() : 0;
    for (std::size_t i = 0; i < merchant_Items.size(); ++i) {
        Merchant_Item* item = merchant_Items[i].get();
        if (!item) continue;
        // A day with fewer offers (a short design list) leaves its other slots empty.
        if (i >= offers || i >= currentWorkerClasses.size()) {
            item->data = -1;
            if (item->obj) item->obj->SetActive(false);
            continue;
        }
        item->data = static_cast<int>(i);
        if (item->obj) item->obj->SetActive(true);
        const Merchant_Daily_Save::Data& offer = save->merchant_Daily_Save.datas[i];
        if (save->merchant_Daily_Save.items[i].IsVideoOffer()) ShowVideoOffer(*item);
        else ShowWorkerOffer(*item, currentWorkerClasses[i]);
        if (item->objBought) item->objBought->SetActive(offer.isBought);
    }
}

void Merchant_Panel::ShowVideoOffer(Merchant_Item& item) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (item.txt && db) item.txt->text = db->gemData.title;
    if (db) Base_Item::ShowSprite(item.m_Img(), db->gemData.icon);
    if (item.txtAmount) item.txtAmount->text = "<size=75%>x</size>30";
    item.m_Cost = 0;
    item.currency_Type = Currency_Type::WatchAd;
    if (item.txtCost) item.txtCost->text = "FREE";
    if (item.imgCost && db) Base_Item::ShowSprite(item.imgCost.get(), db->watchAdData.icon);
}

void Merchant_Panel::ShowWorkerOffer(Merchant_Item& item, Worker_Group_Type type) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!db) return;
    if (const Worker_Data* w = db->GetWorkerByType(type)) {
        Base_Item::ShowSprite(item.m_Img(), w->illustrationClass);
        if (item.txt) item.txt->text = w->title;
    }
    if (item.txtAmount) item.txtAmount->text = "<size=75%>x</size>1";
    // Every offer of a class is priced by the first gem row of it.
    const Merchant_Request::Data* price = db->merchant_Request.GemPriceOf(std::string(NameOf(type)));
    item.m_Cost = price ? static_cast<int>(price->initialCost) : 0;
    if (price) item.currency_Type = Currency_Type::Gem;
    if (const Resources_Data* r = db->GetResourcesDataByCurrencyType(item.currency_Type))
        Base_Item::ShowSprite(item.imgCost.get(), r->icon);
    item.worker_Group_Type = type;
    if (item.txtCost) item.txtCost->text = "<size=75%>x</size>" + std::to_string(item.m_Cost);
}

Worker* Merchant_Panel::FirstWorker() const {
    return !workers.empty() && workers.front() ? workers.front().get() : nullptr;
}

void Merchant_Panel::Merchant_Item_onEnough(int cost, Worker_Group_Type type, Currency_Type currency, int slot,
                                            eng::Vec3 at) {
    data = slot;
    pos = at;
    Merchant_Daily_Save::Data* offer = Offer(slot);
    Save_Data* world = WorldData();
    if (!offer || !world) return;
    Save* save = HeldSave();
    const bool video = save->merchant_Daily_Save.items.size() > static_cast<std::size_t>(slot) &&
                       save->merchant_Daily_Save.items[static_cast<std::size_t>(slot)].IsVideoOffer();
    if (video) {
        offer->isBought = true;
        OnWatchVideoAdsCallback(true);
        return;
    }
    // Nothing is paid for a worker who could not come.
    King* king = King::Of(this->world());
    if (!king || !king->CanTakeBoughtWorker(type)) {
        if (Not_Enough_Cost* toast = Not_Enough_Cost::Get()) toast->ShowToastMessage(kNoPlaceForWorker);
        return;
    }
    offer->isBought = true;
    worker_Group_Type = type;
    world->inventory.UseResourcesFromStorage(cost, currency);
    onSuccessBuy.Invoke(std::string(NameOf(type)), 1, cost);
    // The worker paid for comes even when the merchant is gone already.
    Worker* first = FirstWorker();
    StartGiveWorker(first ? first->transform().position() : king->GetRandomSpawnPointTransform());
    EndVisit();
    HidePanel(false, false, kHideSeconds, false);
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyDeal);
}

void Merchant_Panel::StartGiveWorker(eng::Vec3 at) {
    King* king = King::Of(world());
    Merchant_Daily_Save::Data* offer = Offer(data);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!king || !offer || !db) return;
    king->AddWorker(db->GetWorkerByTypeString(offer->name), at, nullptr, true, true, true, nullptr, false);
}

void Merchant_Panel::EndVisit() {
    if (Save_Data* world = WorldData()) {
        world->merchant_Inventory.DeleteTimeOut(Wandering_Worker_Bubble::kMerchantStay);
        world->merchant_Inventory.AddTimeOut(Wandering_Worker_Bubble::kMerchantCountdown, kNextVisitSeconds, true, false);
    }
    Worker* first = FirstWorker();
    if (King* king = King::Of(this->world())) king->RejectWanderingWorker(first ? first->m_WorkerGroup() : nullptr, workers, false, true, false);
}

void Merchant_Panel::OnWatchVideoAdsCallback(bool isSuccess) {
    if (!isSuccess) return;
    Merchant_Daily_Save::Data* offer = Offer(data);
    Save_Data* world = WorldData();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!offer || !world) return;
    const int amount = static_cast<int>(offer->amount);
    onFlySpecificIcon.Invoke(
        {.pos = pos, .amount = offer->amount, .currencyType = Currency_Type::Gem, .icon = db ? db->gemData.icon : Sprite{}});
    world->inventory.StoreResourcesInStorage(amount, Currency_Type::Gem);
    onSuccessBuy.Invoke(offer->name, amount, 0);
    EndVisit();
    HidePanel(false, false, kHideSeconds, false);
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyDeal);
    onWatchAds.Invoke(kPlacement);
}

void Merchant_Panel::OnNoButtonTap() {
    eng::Animator* a = m_Animator();
    if (Tap_Blocker* blocker = Tap_Blocker::Get()) blocker->BlockNow(a ? a->entity() : entity(), kTapBlockSeconds);
    OnNoBtnTap(false);
}

void Merchant_Panel::OnNoBtnTap(bool isTimeOut) {
    Worker* first = FirstWorker();
    if (!isTimeOut)
        if (King* king = King::Of(world())) king->RejectWanderingWorker(first ? first->m_WorkerGroup() : nullptr, workers, true, false, false);
    HidePanel(false, false, kHideSeconds, false);
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyHide);
}

}  // namespace game
