#pragma once
// The kinds of stand-slot sets units gather on besides a node's: a group's waiting place near
// the King, the King's slots for newcomers and visitors, the queue before a house, and the spawn
// points of wandering newcomers.
#include "game/unit_framework/action_positions.h"

namespace game {

class King_Idle_Positions : public Action_Positions {};
class King_Wandering_Worker_Positions : public Action_Positions {};
class House_Queue_Position : public Action_Positions {};
class Wandering_Worker_Instant_Spawn_Point : public Action_Positions {};

}  // namespace game
