#pragma once
// Opening a world on the travel panel as a village action: its quote (the portal token it costs,
// kept in the save rather than storage, and whether the save holds it) and its execute, which
// takes the token and unlocks the world's portal record. The travel panel warps after it.
#include "game/foundation/offer_quote.h"
#include "game/requests/request_quote.h"

namespace game {

inline constexpr int kWorldUnlockTokens = 1;
inline constexpr const char* kNeedToken = "Need 1 token!";

Offer_Quote QuoteWorldUnlock(int worldIndex, const Village& village);
// Takes the token and unlocks the world; false, nothing taken, when it cannot be executed.
bool ExecuteWorldUnlock(int worldIndex, const Offer_Quote& quote, const Village& village);

}  // namespace game
