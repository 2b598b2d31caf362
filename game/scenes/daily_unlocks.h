#pragma once
// The daily unlocks' share of the play scene above the HUD: the King's speech bubble with its
// notices (Dailyman_Text_Hint), and the automatic taps that, under automatic ordering, open and
// confirm each announcement (a second of engine time apart, so its slow motion stays short) and
// tap the notices away (through Auto_Order, like bubbles) as a player would, after the intro.
// The controller is the visitors' (BuildVisitors), the announcement panel the HUD's.
#include "engine/scene/world.h"

namespace game {

void BuildDailyUnlocks(eng::World& world);

}  // namespace game
