#pragma once
// Sending the explorer to take a portal down as a village action: its quote (the entrance price
// of the design settings, whether storage holds it, whether an idle explorer is there to go) and
// its execute, which pays and sends him. The portal entrance panel shows the quote and executes
// its yes.
#include "game/foundation/offer_quote.h"
#include "game/requests/request_quote.h"

namespace game {

class Portal;

inline constexpr const char* kPortalEntranceShort = "Not enough resources!";

// The entrance of portal; closed while no explorer is idle or the portal is not to be taken.
Offer_Quote QuotePortalEntrance(Portal& portal, const Village& village);
// Pays quote and sends the idle explorer; false, nothing paid, when it cannot be executed.
bool ExecutePortalEntrance(const Offer_Quote& quote, Portal& portal, const Village& village);

}  // namespace game
