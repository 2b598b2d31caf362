// The targets of a group's request and the builder's bookkeeping.
#include "game/requests/request_panel.h"

namespace game {

void Request_Panel::OnSetTargetResource() {}

Object_Resources* Request_Panel::GetBuilderTarget() {
    return nullptr;
}

}  // namespace game
