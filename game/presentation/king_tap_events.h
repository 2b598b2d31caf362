#pragma once
// What a collection at the King announces, owned down here so that the coin flies and the
// currency bar need not include the units. King_Tap derives it.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/shared_types.h"
#include "game/presentation/coin_flight.h"

namespace game {

struct King_Tap_Events {
    using OnTapEvent = eng::StaticEvent<>;
    using OnFly = Coin_Flight::Event;
    using OnCollectableFly = Coin_Flight::Event;  // with the pile's icon

    static OnTapEvent onTapEvent;                    // a collection has run
    static OnTapEvent onAdditionalCurrencyTapEvent;  // tapped with more than food on the floor
    static OnFly onFly;                              // a coin-shown currency was collected
    static OnCollectableFly onFlySpecificIcon;       // a pile of food, stone or wood was collected
};

}  // namespace game
