/*
 * Defines the shared heal count, starting at zero, and the instant-heal event.
 */
#include "game/units/wiseman_healer_panel_events.h"

namespace game {

eng::Static<int> Wiseman_Healer_Panel_Events::healCount{0};
Wiseman_Healer_Panel_Events::OnInstaHeal Wiseman_Healer_Panel_Events::onInstaHeal;

}  // namespace game
