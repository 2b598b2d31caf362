#pragma once
// Reads the true storage amount of a currency from the current world's inventory.
#include "engine/scene/component.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"

namespace game {

class Currency_Lerp_Helper : public eng::Component, public Holder_Access {
public:
    // Wood, Stone, Food, Gem, Key and Marble; 0 for the others and without a world record.
    float GetLastestCurrency(Currency_Type currencyType);
};

}  // namespace game
