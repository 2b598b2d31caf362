#pragma once
// The newcomer sub-panel's cards, medallion and choice lines (request_panel.h tells their parts).
#include "engine/scene/entity.h"

namespace game {
class Request_Panel;
}

namespace game::hud {

// Builds them under the sub-panel (the request window's page, in canvas units from its top).
void BuildNewcomerCards(Request_Panel& p, eng::Entity& panel);

}  // namespace game::hud
