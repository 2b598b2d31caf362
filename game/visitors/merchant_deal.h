#pragma once
// One of the merchant's offers of the day as a village action: its quote (the video's free gems,
// or a worker of a class for gems, taken once a day and only while a group can take the worker)
// and its execute, which takes the offer for the day, pays, stores the gems or hires the worker
// and ends the merchant's stay, his next visit a minute off. The merchant's panel executes what
// its items tap; the headless player picks among the quotes.
#include "engine/core/math.h"
#include "game/foundation/offer_quote.h"
#include "game/requests/request_quote.h"

namespace game {

struct Merchant_Daily_Save;

inline constexpr float kMerchantNextVisitSeconds = 60;

// The offer in slot of the day's offers; closed when there is none or it was taken.
Offer_Quote QuoteMerchantDeal(int slot, const Village& village);
// Pays quote and gives it, the worker walking in at hireAt; false, nothing paid or given, when
// the quote cannot be executed or storage no longer covers it.
bool ExecuteMerchantDeal(int slot, const Offer_Quote& quote, const Village& village, eng::Vec3 hireAt);

}  // namespace game
