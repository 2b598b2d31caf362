/*
 * Sells a world for a token held in the save. The price is the same for each world, so the index
 * matters just to the execute. That one counts the tokens again before taking them, so a quote
 * older than the last spending is refused.
 */
#include "game/exploration/world_unlock.h"

#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {
namespace {

Save* SaveOf(const Village& village) { return village.holder ? village.holder->m_Save() : nullptr; }

}  // namespace

Offer_Quote QuoteWorldUnlock(int, const Village& village) {
    Offer_Quote quote;
    const Save* save = SaveOf(village);
    // The token is no storage currency: the quote names none and covers it from the save.
    quote.cost = kWorldUnlockTokens;
    quote.isOpen = save != nullptr;
    quote.isCovered = save && save->portalToken >= kWorldUnlockTokens;
    if (!quote.isCovered) quote.refusal = kNeedToken;
    return quote;
}

bool ExecuteWorldUnlock(int worldIndex, const Offer_Quote& quote, const Village& village) {
    Save* save = SaveOf(village);
    if (!save || !quote.CanExecute() || save->portalToken < quote.cost) return false;
    save->portalToken -= quote.cost;
    // A locked world may have no record at all, so one is added before it is unlocked.
    save->portal_Inventory.AddData(worldIndex);
    save->portal_Inventory.Unlock(worldIndex);
    return true;
}

}  // namespace game
