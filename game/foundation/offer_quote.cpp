#include "game/foundation/offer_quote.h"

#include "game/foundation/inventory.h"

namespace game {

void Offer_Quote::Cover(const Inventory& storage, const std::string& shortText) {
    isCovered = IsFree() || storage.IsResourcesInStorageEnough(cost, currency);
    if (!isCovered) refusal = shortText;
}

bool PayQuote(const Offer_Quote& quote, Inventory& storage) {
    if (!quote.CanExecute()) return false;
    if (quote.IsFree()) return true;
    // Storage may have changed since the quote (a video plays for a while): it is asked again.
    if (!storage.IsResourcesInStorageEnough(quote.cost, quote.currency)) return false;
    storage.UseResourcesFromStorage(quote.cost, quote.currency);
    return true;
}

void StoreGifts(const Offer_Quote& quote, Inventory& storage) {
    for (const Offer_Quote::Gift& gift : quote.gives)
        if (gift.currency != Currency_Type::None && gift.amount > 0)
            storage.StoreResourcesInStorage(gift.amount, gift.currency);
}

}  // namespace game
