/*
 * Defines the two static events by which the King's notices reach their listeners.
 */
#include "game/presentation/dailyman_text_hint_events.h"

namespace game {

Dailyman_Text_Hint_Events::OnCollectableFly Dailyman_Text_Hint_Events::onFlySpecificIcon;
Dailyman_Text_Hint_Events::NoArg Dailyman_Text_Hint_Events::onKingSpeechDone;

}  // namespace game
