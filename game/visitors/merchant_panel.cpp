/*
 * Shows the merchant's offers of the day and carries out the deals made on them. A merchant's
 * arrival refreshes the list of worker classes; a tap on his bubble stores the step and the
 * visitors, fills the items and opens the panel. Items report back through static events: a
 * refusal becomes a toast, a deal goes through ExecuteMerchantDeal, and only if that succeeds are
 * the effects shown, the visitors sent off and the panel closed. The stored visitors are needed
 * until then, both for the hire position and for the King's farewell.
 */
#include "game/visitors/merchant_panel.h"

#include <algorithm>

#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/tap_blocker.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/merchant_deal.h"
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
    Listen(Merchant_Item::onEnough, [this](const Merchant_Deal_Tap& tap) { Deal(tap); });
    Listen(Merchant_Item::onNotEnough, [this](const std::string& text) {
        if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->ShowToastMessage(text);
    });
    Listen(Wandering_Worker::onMerchantSpawn, [this] { Wandering_Worker_onMerchantSpawn(); });
}

void Merchant_Panel::RebuildWorkerClasses() {
    // One class per offer: a placeholder for the video, the drawn row's class for a worker.
    currentWorkerClasses.clear();
    // The list is cleared before these checks, so a missing save or database leaves it empty and
    // ParseItemReward tries again at the next opening.
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    Save* save = HeldSave();
    if (!save || !db) return;
    // Video rows get an entry too, so that index i means the same offer here, in the save's lists
    // and in merchant_Items. The Woodcutter placeholder is never displayed, because
    // ParseItemReward sends video rows to ShowVideoOffer.
    for (const Merchant_Request::Data& row : save->merchant_Daily_Save.items)
        currentWorkerClasses.push_back(row.IsVideoOffer() ? Worker_Group_Type::Woodcutter
                                                          : db->GetWorkerByTypeString(row.workerType));
}

// ParseItemReward rebuilds the classes only when the list is empty, so this rebuild is what
// replaces those of an earlier visit.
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
    // Covers an opening where no spawn event has filled the list yet.
    if (currentWorkerClasses.empty()) RebuildWorkerClasses();
    Save* save = HeldSave();
    const std::size_t offers = save ? save->merchant_Daily_Save.datas.size() : 0;
    for (std::size_t i = 0; i < merchant_Items.size(); ++i) {
        Merchant_Item* item = merchant_Items[i].get();
        if (!item) continue;
        // A day with fewer offers (a short design list) leaves its other slots empty.
        if (i >= offers || i >= currentWorkerClasses.size()) {
            // With two offers and three items, index 2 ends up here: it loses its slot and its
            // object is hidden, and the loop goes on. An item reused later is switched on again
            // below.
            item->data = -1;
            if (item->obj) item->obj->SetActive(false);
            continue;
        }
        item->data = static_cast<int>(i);
        if (item->obj) item->obj->SetActive(true);
        const Merchant_Daily_Save::Data& offer = save->merchant_Daily_Save.datas[i];
        // A taken offer still shows its price and gift, under its sold mark.
        const Offer_Quote quote = QuoteMerchantDeal(static_cast<int>(i), Village::Of(world()));
        if (save->merchant_Daily_Save.items[i].IsVideoOffer())
            ShowVideoOffer(*item, quote);
        else
            ShowWorkerOffer(*item, currentWorkerClasses[i], quote);
        if (item->objBought) item->objBought->SetActive(offer.isBought);
    }
}

void Merchant_Panel::ShowVideoOffer(Merchant_Item& item, const Offer_Quote& quote) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (item.txt && db) item.txt->text = db->gemData.title;
    if (db) Base_Item::ShowSprite(item.m_Img(), db->gemData.icon);
    // A quote without gifts falls back to the standard video amount, so the item still shows a
    // number.
    const int gems =
        quote.gives.empty() ? static_cast<int>(Merchant_Daily_Save::kVideoGems) : quote.gives.front().amount;
    if (item.txtAmount) item.txtAmount->text = "<size=75%>x</size>" + std::to_string(gems);
    item.m_Cost = 0;
    item.currency_Type = Currency_Type::WatchAd;
    if (item.txtCost) item.txtCost->text = "FREE";
    if (item.imgCost && db) Base_Item::ShowSprite(item.imgCost.get(), db->watchAdData.icon);
}

void Merchant_Panel::ShowWorkerOffer(Merchant_Item& item, Worker_Group_Type type, const Offer_Quote& quote) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!db) return;
    if (const Worker_Data* w = db->GetWorkerByType(type)) {
        Base_Item::ShowSprite(item.m_Img(), w->illustrationClass);
        if (item.txt) item.txt->text = w->title;
    }
    if (item.txtAmount) item.txtAmount->text = "<size=75%>x</size>1";
    // This cost is for display. A tap makes a new quote, and that one is what gets paid.
    item.m_Cost = quote.cost;
    // A quote left without a currency keeps the item's previous one, which then also picks the
    // icon below.
    if (quote.currency != Currency_Type::None) item.currency_Type = quote.currency;
    if (const Resources_Data* r = db->GetResourcesDataByCurrencyType(item.currency_Type))
        Base_Item::ShowSprite(item.imgCost.get(), r->icon);
    item.worker_Group_Type = type;
    if (item.txtCost) item.txtCost->text = "<size=75%>x</size>" + std::to_string(item.m_Cost);
}

// Null when there are no visitors or the first one no longer exists; later visitors are not tried.
// Callers must handle null.
Worker* Merchant_Panel::FirstWorker() const {
    return !workers.empty() && workers.front() ? workers.front().get() : nullptr;
}

// A hired worker starts where the first visitor stands, else at one of the King's spawn points,
// else at the origin when there is no King.
eng::Vec3 Merchant_Panel::HireAt() const {
    Worker* first = FirstWorker();
    King* king = King::Of(world());
    return first ? first->transform().position() : king ? king->GetRandomSpawnPointTransform() : eng::Vec3{};
}

void Merchant_Panel::Deal(const Merchant_Deal_Tap& tap) {
    const bool hires =
        std::any_of(tap.quote.gives.begin(), tap.quote.gives.end(),
                    [](const Offer_Quote::Gift& g) { return g.worker != Worker_Group_Type::Null; });
    // The hire position is worked out only for a deal that brings a worker; for gems the zero
    // vector is passed and goes unused. If the deal fails, the panel stays open, with a toast only
    // when the quote carries a refusal.
    if (!ExecuteMerchantDeal(tap.slot, tap.quote, Village::Of(world()), hires ? HireAt() : eng::Vec3{})) {
        if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world()); toast && !tap.quote.refusal.empty())
            toast->ShowToastMessage(tap.quote.refusal);
        return;
    }
    ShowDeal(tap);
}

// Runs after the deal is done, so the gems are already stored or the worker already hired. Looking
// at the first gift is enough because both kinds of merchant quote hold exactly one.
void Merchant_Panel::ShowDeal(const Merchant_Deal_Tap& tap) {
    const Offer_Quote::Gift gift = tap.quote.gives.empty() ? Offer_Quote::Gift{} : tap.quote.gives.front();
    if (gift.worker != Worker_Group_Type::Null) {
        onSuccessBuy.Invoke(std::string(NameOf(gift.worker)), gift.amount, tap.quote.cost);
    } else {
        Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
        const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
        UI_Coin_Fly_Effect::onFlySpecificIcon.Invoke({.pos = tap.at,
                                  .amount = static_cast<float>(gift.amount),
                                  .currencyType = gift.currency,
                                  .icon = db ? db->gemData.icon : Sprite{}});
        Save* save = HeldSave();
        const std::size_t slot = static_cast<std::size_t>(tap.slot);
        // The video offer is reported under its name in the save, or an empty name if the slot is
        // not found, with a cost of 0.
        const std::string name = save && slot < save->merchant_Daily_Save.datas.size()
                                     ? save->merchant_Daily_Save.datas[slot].name
                                     : std::string();
        onSuccessBuy.Invoke(name, gift.amount, 0);
    }
    // The visitors leave; the stay was ended by the deal.
    Worker* first = FirstWorker();
    // The isIAPPaid option is set for every merchant deal, gems and video alike, so here it does
    // not mean a store purchase.
    if (King* king = King::Of(world()))
        king->RejectWanderingWorker(first ? first->m_WorkerGroup() : nullptr, workers, {.isIAPPaid = true});
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyDeal);
    // The video has already been watched by now; this only reports it, once the deal has gone
    // through.
    if (tap.quote.isPaidByVideo) onWatchAds.Invoke(kPlacement);
}

void Merchant_Panel::OnNoButtonTap() {
    eng::Animator* a = m_Animator();
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(a ? a->entity() : entity(), kTapBlockSeconds);
    OnNoBtnTap(false);
}

// On a timeout the King is not called and only the panel closes. A refusal by the player tells him
// with isNotWalkOut set, unlike a completed deal.
void Merchant_Panel::OnNoBtnTap(bool isTimeOut) {
    Worker* first = FirstWorker();
    if (!isTimeOut)
        if (King* king = King::Of(world()))
            king->RejectWanderingWorker(first ? first->m_WorkerGroup() : nullptr, workers,
                                        {.isNotWalkOut = true});
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyHide);
}

}  // namespace game
