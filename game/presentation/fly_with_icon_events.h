#pragma once
// Trailing-icon fly requests that world objects raise and the coin flies hear, owned down here so
// that the flies need not include the world. Each raiser keeps an event of its own.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/presentation/coin_flight.h"

namespace game {

struct Fly_With_Icon {
    using OnFlyWithIcon = Coin_Flight::Event;  // with its own icon and size
};

struct Decoration_Bonus_Events : Fly_With_Icon {
    static OnFlyWithIcon onFlyWithIcon;  // a collected decoration bonus
};

struct Building_Built_Events : Fly_With_Icon {
    static OnFlyWithIcon onFlyWithIcon;  // a finished decoration's gems
};

}  // namespace game
