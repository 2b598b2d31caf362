#pragma once
// The least of the units' Worker that the world map reads: the class of the worker who strikes
// a node and claims its pickups. The units subsystem replaces it with its own class.
#include "engine/scene/component.h"
#include "game/foundation/shared_types.h"

namespace game {

class Worker : public eng::Component {
public:
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;
    bool isFemale = false;
    float m_Damage = 1;  // work per action
};

}  // namespace game
