/*
 * Defines the list of rested worker groups, empty at start, and the healer's return event.
 */
#include "game/foundation/wiseman_healing_controller_events.h"

namespace game {

eng::Static<std::vector<std::string>> Wiseman_Healing_Controller_Events::restedWorkerGroup{};
Wiseman_Healing_Controller_Events::OnReturnWisemanHealerBubble Wiseman_Healing_Controller_Events::onReturnWisemanHealerBubble;

}  // namespace game
