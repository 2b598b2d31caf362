#pragma once
// The advice wise man's gift as a village action: its quote (his currency and amount, paid by a
// video, standing while he visits) and its execute, run when the video reports it was watched:
// the gift goes into storage, his next visit waits out the additional cooldown, his stay ends and
// he walks off. The panel shows the quote and flies the gift after the execute.
#include "game/foundation/offer_quote.h"
#include "game/requests/request_quote.h"

namespace game {

// The visiting advice wise man's gift; closed while none visits.
Offer_Quote QuoteWisemanGift(const Village& village);
// Gives quote; false, giving nothing, when it cannot be executed or he has gone.
bool ExecuteWisemanGift(const Offer_Quote& quote, const Village& village);

}  // namespace game
