#pragma once
// The stand slots round a node, where workers stand to work and near which its pickups land.
#include "game/unit_framework/action_positions.h"

namespace game {

class Object_Resources_Action_Position : public Action_Positions {};

}  // namespace game
