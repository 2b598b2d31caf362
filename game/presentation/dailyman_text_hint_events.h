#pragma once
// What the King's notices announce, owned down here so that the coin flies and the King's sprite
// need not include the visitors. Dailyman_Text_Hint derives it.
#include "engine/core/event.h"
#include "game/presentation/king_tap_events.h"

namespace game {

struct Dailyman_Text_Hint_Events {
    using OnCollectableFly = King_Tap_Events::OnCollectableFly;
    using NoArg = eng::StaticEvent<>;

    static OnCollectableFly onFlySpecificIcon;  // a notice's reward, flown from the King
    static NoArg onKingSpeechDone;              // the last pending notice was tapped away
};

}  // namespace game
