/*
 * Defines the two separate static events that carry trailing-icon fly requests.
 */
#include "game/presentation/fly_with_icon_events.h"

namespace game {

Decoration_Bonus_Events::OnFlyWithIcon Decoration_Bonus_Events::onFlyWithIcon;
Building_Built_Events::OnFlyWithIcon Building_Built_Events::onFlyWithIcon;

}  // namespace game
