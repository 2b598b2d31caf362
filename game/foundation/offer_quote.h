#pragma once
// A paid choice besides a group's request (a merchant's deal, a wise man's gift, a shop offer, a
// bed upgrade, a portal entrance), worked out before anyone makes it: what it costs, whether the
// choice stands and storage covers it, and what it gives. Quoting changes nothing; the choice's
// execute pays exactly the quoted cost and gives what the quote says, or, refused, pays nothing.
// A choice paid by a video or by the store costs storage nothing: it executes once the video was
// watched or the store reports the purchase.
#include <string>
#include <vector>

#include "game/foundation/shared_types.h"

namespace game {

class Inventory;

// The refusal of a bought worker no group can take.
inline constexpr const char* kNoPlaceForWorker = "No place for a new worker";

struct Offer_Quote {
    // One thing given: an amount of a currency, or that many workers of a class.
    struct Gift {
        Currency_Type currency = Currency_Type::None;
        Worker_Group_Type worker = Worker_Group_Type::Null;
        int amount = 0;
        bool operator==(const Gift&) const = default;
    };

    int cost = 0;
    Currency_Type currency = Currency_Type::None;  // None: storage pays nothing
    bool isPaidByVideo = false;
    bool isPaidByStore = false;  // money, through the store
    bool isOpen = false;         // the choice stands: the offer is there, and whoever it needs is free
    bool isCovered = false;      // storage holds the cost
    std::string refusal;         // why it cannot be made now, as the player is told
    std::vector<Gift> gives;

    bool IsFree() const { return cost <= 0 || currency == Currency_Type::None; }
    bool CanExecute() const { return isOpen && isCovered; }
    // Sets whether storage covers the cost; when it does not, shortText is the refusal.
    void Cover(const Inventory& storage, const std::string& shortText);
};

// Storage pays quote's cost when the quote can be executed and storage still covers it; false,
// having paid nothing, otherwise.
bool PayQuote(const Offer_Quote& quote, Inventory& storage);
// Storage receives the currencies the quote gives.
void StoreGifts(const Offer_Quote& quote, Inventory& storage);

}  // namespace game
