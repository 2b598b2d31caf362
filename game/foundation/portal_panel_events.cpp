/*
 * Holds the shared warp flag, which starts out false.
 */
#include "game/foundation/portal_panel_events.h"

namespace game {

eng::Static<bool> Portal_Panel_Events::isWarping{false};

}  // namespace game
