#pragma once
// A house's bed upgrade as a village action: its quote (the gem price, whether a builder is free
// and the gems are there, the beds after it and its time) and its execute, which pays and sends
// the free builder to the house. The bed-upgrade panel shows the quote and executes its taps.
#include "game/foundation/offer_quote.h"
#include "game/requests/request_quote.h"

namespace game {

class House_Healing_Upgrade;

struct Bed_Upgrade_Quote : Offer_Quote {
    static constexpr const char* kBuilderNotFree = "Builder not free!";
    int bedsAfter = 0;
    float seconds = 0;  // game time
};

// The next bed upgrade of house; closed while no builder is free.
Bed_Upgrade_Quote QuoteBedUpgrade(House_Healing_Upgrade& house, const Village& village);
// Pays quote and starts the upgrade; false, nothing paid, when it cannot be executed or the
// builder is taken since.
bool ExecuteBedUpgrade(const Bed_Upgrade_Quote& quote, House_Healing_Upgrade& house, const Village& village);

}  // namespace game
