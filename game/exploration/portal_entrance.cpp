/*
 * Prices the explorer's trip to a ruined portal and carries it out. The quote is open while the
 * portal is still to be taken down and an explorer is idle, and storage is measured apart from
 * that. The execute repeats the portal and explorer checks itself, since either may have changed
 * after the quote was taken.
 */
#include "game/exploration/portal_entrance.h"

#include "game/exploration/portal.h"
#include "game/foundation/currency_type_helper.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save_data.h"

namespace game {
namespace {

// Seen, neither restored nor worked already.
bool IsToTakeDown(Portal& portal) {
    return portal.m_IsSeen() && !portal.IsUnlocked() && !portal.IsWorking();
}

}  // namespace

Offer_Quote QuotePortalEntrance(Portal& portal, const Village& village) {
    Offer_Quote quote;
    const Game_Settings* settings = village.holder ? village.holder->m_GameSettings() : nullptr;
    if (settings) {
        quote.cost = settings->gameSettingData.portalEntranceTakeDownCost;
        // The amount has its own setting, but its currency comes from the setting of the
        // explorer's request.
        quote.currency = Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(
            settings->gameSettingData.explorerRequestCurrencyCost);
    }
    quote.isOpen = IsToTakeDown(portal) && portal.IdleExplorer();
    if (village.world) quote.Cover(village.world->inventory, kPortalEntranceShort);
    return quote;
}

bool ExecutePortalEntrance(const Offer_Quote& quote, Portal& portal, const Village& village) {
    Worker* explorer = portal.IdleExplorer();
    // PayQuote stands last in the chain, so a failure of the other checks leaves storage
    // untouched.
    if (!explorer || !IsToTakeDown(portal) || !village.world || !PayQuote(quote, village.world->inventory))
        return false;
    portal.ExplorerTakedownNow(*explorer);
    return true;
}

}  // namespace game
