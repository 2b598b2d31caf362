/*
 * Provides the storage for the static event that the header declares.
 */
#include "game/presentation/wiseman_panel_events.h"

namespace game {

Wiseman_Panel_Events::OnCollectableFly Wiseman_Panel_Events::onFlySpecificIcon;

}  // namespace game
