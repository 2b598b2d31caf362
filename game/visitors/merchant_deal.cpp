/*
 * Prices one of the merchant's offers and carries out the deal. The day's offers live in the save
 * as two lists sharing one slot index: datas holds the amount and the taken mark, items the design
 * row. Quoting changes nothing in the save, so it can be repeated for display and again at a tap.
 * Executing takes a quote made earlier, so it checks the taken mark and the payment once more
 * before it changes anything.
 */
#include "game/visitors/merchant_deal.h"

#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/visitors/wandering_worker_bubble.h"

namespace game {
namespace {

Save* SaveOf(const Village& village) {
    return village.holder ? village.holder->m_Save() : nullptr;
}

// Returns a pointer into the save's own list, so setting isBought through it changes the save. A
// slot outside the list gives null.
Merchant_Daily_Save::Data* Offer(Save* save, int slot) {
    if (!save || slot < 0 || slot >= static_cast<int>(save->merchant_Daily_Save.datas.size())) return nullptr;
    return &save->merchant_Daily_Save.datas[static_cast<std::size_t>(slot)];
}

const Merchant_Request::Data* Row(const Save& save, int slot) {
    const std::vector<Merchant_Request::Data>& items = save.merchant_Daily_Save.items;
    return slot < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(slot)] : nullptr;
}

const char* CurrencyName(Currency_Type c) {
    return c == Currency_Type::Wood ? "Wood" : c == Currency_Type::Stone ? "Stone" : "Gem";
}

// A worker class for gems: every offer of a class is priced by the first gem row of it.
void QuoteWorker(Offer_Quote& quote, const Merchant_Request::Data& row, const Village& village) {
    const Game_Database* db = village.holder ? village.holder->m_GameDatabase() : nullptr;
    if (!db || !village.world) return;
    // The row supplies only the class. The price is looked up by that class's name, so two rows of
    // one class cost the same even if their own initialCost differs.
    const Worker_Group_Type type = db->GetWorkerByTypeString(row.workerType);
    const Merchant_Request::Data* price = db->merchant_Request.GemPriceOf(std::string(NameOf(type)));
    quote.cost = price ? static_cast<int>(price->initialCost) : 0;
    quote.currency = Currency_Type::Gem;
    quote.gives.push_back({.worker = type, .amount = 1});
    // Nothing is paid for a worker who could not come.
    quote.isOpen = village.king && village.king->CanTakeBoughtWorker(type);
    if (!quote.isOpen) quote.refusal = kNoPlaceForWorker;
    quote.Cover(village.world->inventory, std::string(CurrencyName(quote.currency)) + " is not enough");
}

}  // namespace

Offer_Quote QuoteMerchantDeal(int slot, const Village& village) {
    Offer_Quote quote;
    Save* save = SaveOf(village);
    const Merchant_Daily_Save::Data* offer = Offer(save, slot);
    const Merchant_Request::Data* row = save ? Row(*save, slot) : nullptr;
    if (!offer || !row) return quote;
    if (row->IsVideoOffer()) {
        // A video offer has no gem price to cover, so it is open and covered from the start. The
        // gem amount comes from the day's offer, not from the design row.
        quote.isPaidByVideo = quote.isOpen = quote.isCovered = true;
        quote.gives.push_back({.currency = Currency_Type::Gem, .amount = static_cast<int>(offer->amount)});
    } else {
        QuoteWorker(quote, *row, village);
    }
    // A taken offer stays taken for the day: still priced, closed without a word.
    if (offer->isBought) {
        // The cleared refusal is what keeps a tap on a sold offer silent, since Merchant_Item
        // sends a toast only for a non-empty refusal.
        quote.isOpen = false;
        quote.refusal.clear();
    }
    return quote;
}

bool ExecuteMerchantDeal(int slot, const Offer_Quote& quote, const Village& village, eng::Vec3 hireAt) {
    Merchant_Daily_Save::Data* offer = Offer(SaveOf(village), slot);
    // PayQuote stands last in the chain, so nothing is paid when the offer is missing or taken or
    // there is no world.
    if (!offer || offer->isBought || !village.world || !PayQuote(quote, village.world->inventory))
        return false;
    offer->isBought = true;
    StoreGifts(quote, village.world->inventory);
    for (const Offer_Quote::Gift& gift : quote.gives)
        if (gift.worker != Worker_Group_Type::Null && village.king)
            for (int i = 0; i < gift.amount; ++i)
                village.king->AddWorker(gift.worker, hireAt, nullptr, kBoughtHire);
    Merchant_Inventory& visits = village.world->merchant_Inventory;
    // The stay is removed and the countdown to the next visit set to 60 seconds, for video and
    // worker deals alike.
    visits.DeleteTimeOut(Wandering_Worker_Bubble::kMerchantStay);
    visits.AddTimeOut(Wandering_Worker_Bubble::kMerchantCountdown, kMerchantNextVisitSeconds,
                      Timeout_Renewal::Renew);
    return true;
}

}  // namespace game
