#pragma once
// The least of the units that the world map calls or reads: the King's and the movers' requests
// for one more zone, the worker who strikes a node and claims its pickups, and the beast whose
// death moves the boss chain on. The units' own classes take these over when they are built.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/shared_types.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Fog_Of_War_Temporary_Revealer_Container;

struct King {
    // No work target of some worker type is left.
    static eng::StaticEvent<> onNeedMoreZone;
};

struct Object_Movement {
    // A unit was sent beyond the open area.
    static eng::StaticEvent<> onNeedToSpawnNextZone;
};

class Worker : public eng::Component {
public:
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;
    bool isFemale = false;
    float m_Damage = 1;  // work per action
    eng::Ref<Fog_Of_War_Temporary_Revealer_Container> fog_Of_War_Temporary_Revealer_Container;
};

class Beast : public eng::Component {
public:
    using OnDead = eng::StaticEvent<Beast*>;
    static OnDead onDead;  // a non-aggressive, non-worker beast died

    std::string m_UID;
    bool m_IsBoss = false;
    bool m_IsDead = false;
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
};

}  // namespace game
