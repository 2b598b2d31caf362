#pragma once
// The least of the units still to come that the world map calls or reads: the King's request for
// one more zone and the beast whose death moves the boss chain on. The King and the beasts take
// these over when they are built.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/shared_types.h"

namespace game {

class Fog_Of_War_Object_SetActive;

struct King {
    // No work target of some worker type is left.
    static eng::StaticEvent<> onNeedMoreZone;
};

class Beast : public eng::Component {
public:
    using OnDead = eng::StaticEvent<Beast*>;
    static OnDead onDead;  // a non-aggressive, non-worker beast died

    std::string m_UID;
    bool m_IsBoss = false;
    bool m_IsDead = false;
    bool isMarked = false;  // some group hunts it
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
};

}  // namespace game
