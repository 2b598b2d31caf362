#pragma once
// What a building-site detector needs of a map marker that has not yet turned into a node. The
// map marker implements it.
#include "engine/scene/component.h"

namespace game {

class Site_Marker : public eng::Component {
public:
    // The marker's node counts as felled and cleared before it ever spawns.
    virtual void SetAsDeadBeforeItSpawn() = 0;
};

}  // namespace game
