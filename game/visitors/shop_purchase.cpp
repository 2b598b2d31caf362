/*
 * Prices an offer into a quote and, on execution, pays that quote and hands out what it lists.
 * Quoting only reads the village; executing checks, then pays, then marks and grants, so a refusal
 * comes before anything is marked or given. Purchases are marked in the save, while takes are
 * counted per world and feed the next hiring board price. Workers bought in the shop join through
 * the King at once, whereas those of the starter pack wait in a queue in the world's data.
 */
#include "game/visitors/shop_purchase.h"

#include <cmath>

#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/visitors/iap_panel_item.h"
#include "game/visitors/wandering_worker_bubble.h"

namespace game {
namespace {

Save* SaveOf(const Village& village) {
    return village.holder ? village.holder->m_Save() : nullptr;
}

void QuoteHiringBoard(const IAP_Hiring_Board_Data& board, Offer_Quote& quote, const Village& village) {
    const IAP_Buy_Count_Per_Map_Inventory::Data* taken =
        village.world ? village.world->iap_Buy_Count_Per_Map_Inventory.GetData(board.uid) : nullptr;
    // A board never taken in this world has no entry and is priced at zero takes, its base price.
    quote.cost = HiringBoardPrice(board, taken ? taken->buyCount : 0);
    quote.gives.push_back({.worker = board._class, .amount = 1});
    // A price of zero asks for no gems and is quoted as paid by the store instead.
    if (quote.cost > 0)
        quote.currency = Currency_Type::Gem;
    else
        quote.isPaidByStore = true;
    if (village.world) quote.Cover(village.world->inventory, "Need " + std::to_string(quote.cost) + " Gems");
    // Nothing is paid for a worker who could not join.
    quote.isOpen = village.king && village.king->CanTakeBoughtWorker(board._class);
    if (!quote.isOpen) quote.refusal = kNoPlaceForWorker;
}

// A pack's rows: each currency row its amount, each worker row one worker (the explorer too).
void QuotePackRows(const IAP_Pack_Data& pack, Offer_Quote& quote) {
    // A row naming both a currency and a worker gives only the currency here; QuoteStarterPack
    // would give both.
    for (const IAP_Pack_Data::Data& row : pack.datas) {
        if (row.currency != Currency_Type::None)
            quote.gives.push_back({.currency = row.currency, .amount = row.costOrReward});
        else if (row._class != Worker_Group_Type::Null)
            quote.gives.push_back({.worker = row._class, .amount = 1});
    }
}

// Needs village.world to be set, which ExecuteShopPurchase has checked. The King may be null:
// currencies are still stored and the workers are skipped.
void StoreBought(const Offer_Quote& quote, const Village& village, bool isFocus) {
    StoreGifts(quote, village.world->inventory);
    King* king = village.king;
    for (const Offer_Quote::Gift& gift : quote.gives) {
        if (gift.worker == Worker_Group_Type::Null) continue;
        // An explorer is granted through his own holder, once per gift whatever its amount; the
        // shop's quotes list each worker with an amount of 1.
        if (gift.worker == Worker_Group_Type::Explorer) {
            if (King_Explorer_Worker_Holder* explorers = king ? King_Explorer_Worker_Holder::OfKing(king->world()) : nullptr)
                explorers->GrantBoughtExplorer();
            continue;
        }
        if (!king) continue;
        // A copy, so the camera focus set for this purchase does not leak into the shared
        // defaults.
        Hire_Options hire = kBoughtHire;
        hire.isFocus = isFocus;
        for (int i = 0; i < gift.amount; ++i)
            king->AddWorker(gift.worker, king->GetRandomSpawnPointTransform(), nullptr, hire);
    }
}

}  // namespace

const Base_Scriptable_Object* Shop_Offer::Data() const {
    if (hiringBoard) return hiringBoard;
    if (pack) return pack;
    if (gems) return gems;
    return other;
}

int HiringBoardPrice(const IAP_Gem_Data& board, int buyCount) {
    // Single precision in this order, a half to the even neighbour: 25 at 10 % is 27 after one take.
    const float rise = board.costIncreaseOrBonus / 100.0f * static_cast<float>(board.costOrReward) *
                       static_cast<float>(buyCount);
    // The rise is taken from the base price each time and does not compound: 25 at 10 % is 30
    // after two takes, and after three the rise of 7.5 rounds to 8, giving 33.
    return board.costOrReward + static_cast<int>(std::nearbyint(rise));
}

Offer_Quote QuoteShopPurchase(const Shop_Offer& offer, const Village& village) {
    Offer_Quote quote;
    if (!offer.Data()) return quote;
    if (offer.hiringBoard) {
        QuoteHiringBoard(*offer.hiringBoard, quote, village);
        return quote;
    }
    quote.isPaidByStore = quote.isOpen = quote.isCovered = true;
    // A gem offer's bonus is a flat amount, not a percentage, and loses its fraction: 100 with a
    // bonus of 20.5 gives 120. An offer of the remaining kind lists no gifts, as its effect comes
    // from the event raised on execution.
    if (offer.pack)
        QuotePackRows(*offer.pack, quote);
    else if (offer.gems)
        quote.gives.push_back(
            {.currency = offer.gems->currency,
             .amount = offer.gems->costOrReward + static_cast<int>(offer.gems->costIncreaseOrBonus)});
    return quote;
}

bool ExecuteShopPurchase(const Shop_Offer& offer, const Offer_Quote& quote, const Village& village) {
    Save* save = SaveOf(village);
    const Base_Scriptable_Object* data = offer.Data();
    if (!save || !village.world || !data) return false;
    // A hiring board's price rises with each take: a quote from before it is not paid.
    if (offer.hiringBoard && QuoteShopPurchase(offer, village).cost != quote.cost) return false;
    // Payment has to succeed before the marks below, or an unpaid offer would count as bought.
    if (!PayQuote(quote, village.world->inventory)) return false;
    save->iap_Inventory.MarkAsBought(data->uid);
    // Raises the count that QuoteHiringBoard reads, so the price comparison above must come first;
    // after this line the same quote would no longer match.
    village.world->iap_Buy_Count_Per_Map_Inventory.Buy(data->uid);
    StoreBought(quote, village, offer.hiringBoard != nullptr);
    // The speed boost is switched on by whoever hears it was bought.
    if (!offer.hiringBoard && !offer.pack && !offer.gems) IAP_Panel_Item::onIAPOtherBought.Invoke(data->uid);
    return true;
}

Offer_Quote QuoteStarterPack(const IAP_Pack_Data& pack, const Village&) {
    Offer_Quote quote;
    // The store has taken the money by the time it executes: it always stands.
    quote.isPaidByStore = quote.isOpen = quote.isCovered = true;
    // The two tests are independent, so one row can give a currency and workers. A worker row's
    // amount is its head count: 3 brings three workers, where a shop pack's row brings one.
    for (const IAP_Pack_Data::Data& row : pack.datas) {
        if (row.currency != Currency_Type::None)
            quote.gives.push_back({.currency = row.currency, .amount = row.costOrReward});
        if (row._class != Worker_Group_Type::Null)
            quote.gives.push_back({.worker = row._class, .amount = row.costOrReward});
    }
    return quote;
}

bool ExecuteStarterPack(const IAP_Pack_Data& pack, const Offer_Quote& quote, const Village& village) {
    Save* save = SaveOf(village);
    Save_Data* data = village.world;
    // All refusals happen here, before the marks, the merchant's timeouts and the gifts.
    if (!save || !data || !PayQuote(quote, data->inventory)) return false;
    save->iap_Inventory.MarkAsBought(pack.uid);
    save->iap_Inventory.MarkAsRewarded(pack.uid);
    data->merchant_Inventory.DeleteTimeOut(Wandering_Worker_Bubble::kMerchantStayWithPack);
    data->merchant_Inventory.AddTimeOut(Wandering_Worker_Bubble::kMerchantCountdown,
                                        Wandering_Worker_Bubble::kMerchantAfterOffer, Timeout_Renewal::Renew);
    // Handles the currencies; the workers follow below as one queue entry each, so an amount of 3
    // adds three entries. Explorers are queued like the rest.
    StoreGifts(quote, data->inventory);
    // The pack's workers walk in one by one from the queue, which outlives the scene.
    for (const Offer_Quote::Gift& gift : quote.gives)
        for (int i = 0; gift.worker != Worker_Group_Type::Null && i < gift.amount; ++i)
            data->iapWorkersToSpawn.push_back(gift.worker);
    return true;
}

}  // namespace game
