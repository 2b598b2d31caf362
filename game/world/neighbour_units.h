#pragma once
// The least of the beasts still to come that the world map and the King read: the beast whose
// death moves the boss chain on. The beast unit takes it over when it is built.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/shared_types.h"

namespace game {

class Fog_Of_War_Object_SetActive;

class Beast : public eng::Component {
public:
    using OnDead = eng::StaticEvent<Beast*>;
    static OnDead onDead;  // a non-aggressive, non-worker beast died

    std::string m_UID;
    bool m_IsBoss = false;
    bool m_IsDead = false;
    bool isMarked = false;  // some group hunts it
    int level = 1;          // of its design data; 99 the boss
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
};

}  // namespace game
