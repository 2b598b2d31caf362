#pragma once
// What a collection at the King announces, owned down here so that the coin flies and the
// currency bar need not include the units. King_Tap derives it.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/shared_types.h"

namespace game {

struct King_Tap_Events {
    using OnTapEvent = eng::StaticEvent<>;
    // screen point (pixels), amount, currency, isDouble, fixedParticleCount, newEndPos,
    // isDecrease, isScaleDown
    using OnFly = eng::StaticEvent<eng::Vec3, float, Currency_Type, bool, int, eng::Entity*, bool, bool>;
    // the icon, then as OnFly
    using OnCollectableFly = eng::StaticEvent<Sprite, eng::Vec3, float, Currency_Type, bool, int, eng::Entity*, bool, bool>;

    static OnTapEvent onTapEvent;                    // a collection has run
    static OnTapEvent onAdditionalCurrencyTapEvent;  // tapped with more than food on the floor
    static OnFly onFly;                              // a coin-shown currency was collected
    static OnCollectableFly onFlySpecificIcon;       // a pile of food, stone or wood was collected
};

}  // namespace game
