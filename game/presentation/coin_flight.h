#pragma once
// One fly of icons from a point on the screen to a HUD counter, as every collection, grant and
// purchase asks the coin flies for it. The fields left at their defaults fly the currency's own
// icons to its counter.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/shared_types.h"

namespace game {

struct Coin_Flight {
    eng::Vec3 pos{};  // screen pixels
    float amount = 0;
    Currency_Type currencyType = Currency_Type::None;
    bool isDouble = false;             // a doubled reward: more icons
    int fixedParticleCount = 0;        // icons to fly; 0: as many as the amount asks
    eng::Entity* newEndPos = nullptr;  // where they land; null: the currency's counter
    bool isDecrease = false;           // the counter counts down as they land
    bool isScaleDown = false;          // they shrink on the way
    Sprite icon{};                     // empty: the currency's own icon
    float sizeMultiplier = 1;

    using Event = eng::StaticEvent<const Coin_Flight&>;
};

}  // namespace game
