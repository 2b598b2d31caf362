#pragma once
// The load a unit carries. Capacity is a threshold, not a cap: a pick-up is always taken whole.
#include "game/foundation/shared_types.h"

namespace game {

struct Object_Inventory {
    int currentResources = 0;
    int maxInventory = 0;
    Currency_Type currency_Type = Currency_Type::Wood;

    bool IsInventoryFull() const { return currentResources >= maxInventory; }
    void StoreResource(int value, Currency_Type c) {
        currentResources += value;
        currency_Type = c;
    }
    void ResetInventory(int max) {
        currentResources = 0;
        maxInventory = max;
    }
    // The whole load; the currency stays.
    int Delivery() {
        const int n = currentResources;
        currentResources = 0;
        return n;
    }
};

}  // namespace game
