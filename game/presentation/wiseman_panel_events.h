#pragma once
// The advice wise man's gift flying to the HUD counters, owned down here so that the coin flies
// need not include the visitors. Wiseman_Panel derives it.
#include "game/presentation/king_tap_events.h"

namespace game {

struct Wiseman_Panel_Events {
    using OnCollectableFly = King_Tap_Events::OnCollectableFly;
    static OnCollectableFly onFlySpecificIcon;  // the granted gift, flown from the watch button
};

}  // namespace game
