/*
 * Holds the four static events, one object each for the whole program.
 */
#include "game/presentation/king_tap_events.h"

namespace game {

King_Tap_Events::OnTapEvent King_Tap_Events::onTapEvent;
King_Tap_Events::OnTapEvent King_Tap_Events::onAdditionalCurrencyTapEvent;
King_Tap_Events::OnFly King_Tap_Events::onFly;
King_Tap_Events::OnCollectableFly King_Tap_Events::onFlySpecificIcon;

}  // namespace game
