#pragma once
// The shop's offers and the starter pack as village actions. A hiring board sells a worker for
// gems (dearer with each take in the world) while a group can take him; the other offers (packs,
// gem offers, the speed boost) and the starter pack are paid through the store, so storage pays
// nothing and they execute once the store reports the purchase. The quote says what each gives;
// the execute marks it bought, pays, and grants it.
#include "game/foundation/design_items.h"
#include "game/foundation/offer_quote.h"
#include "game/requests/request_quote.h"

namespace game {

// The design object behind a shop offer: the kind is the first one set, in this order.
struct Shop_Offer {
    const IAP_Hiring_Board_Data* hiringBoard = nullptr;
    const IAP_Pack_Data* pack = nullptr;
    const IAP_Gem_Data* gems = nullptr;
    const IAP_Other_Data* other = nullptr;

    const Base_Scriptable_Object* Data() const;
};

// The hiring board's price in this world after buyCount takes.
int HiringBoardPrice(const IAP_Gem_Data& board, int buyCount);

Offer_Quote QuoteShopPurchase(const Shop_Offer& offer, const Village& village);
// Pays quote and grants the offer (a hiring board's worker walks in with the camera on him);
// false, nothing paid, when it cannot be executed or the hiring board's price moved since.
bool ExecuteShopPurchase(const Shop_Offer& offer, const Offer_Quote& quote, const Village& village);

// The starter pack: its currencies and workers, closed once bought.
Offer_Quote QuoteStarterPack(const IAP_Pack_Data& pack, const Village& village);
// Marks the pack bought and rewarded, puts off the merchant's next visit, stores its currencies
// and queues its workers in the world's walk-in queue; false when it cannot be executed.
bool ExecuteStarterPack(const IAP_Pack_Data& pack, const Offer_Quote& quote, const Village& village);

}  // namespace game
