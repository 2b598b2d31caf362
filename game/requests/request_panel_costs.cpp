// The cost lines of a request, the Yes-button state and paying.
#include "game/requests/request_panel.h"

namespace game {

void Request_Panel::OnSetCost(bool isForceFree) {}

void Request_Panel::CheckCost() {}

void Request_Panel::PayCost() {}

}  // namespace game
