#pragma once
// What the world map asks of the King, who lives in the units above it: one more zone when a
// worker class has nothing left to do, and the King's registry of buildings with its gate for
// stone and copper decorations. King derives it, so King::onNeedMoreZone names this event.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/world_instance.h"
#include "game/world/site_node.h"

namespace game {

class King_Map : public eng::Component, public eng::WorldInstance<King_Map> {
public:
    using NoArg = eng::StaticEvent<>;
    // No work target of some worker class is left; the world opens the next zone.
    static NoArg onNeedMoreZone;

    // Of(world) (eng::WorldInstance): the first one created.

    // The first registered building or farm building with that uid, or null.
    virtual Site_Node* GetBuildingWithUID(const std::string& uid) = 0;
    // False holds a stone or copper decoration back until the miners have stock enough.
    virtual bool IsCanBuildType(const Site_Node& site) = 0;

    void OnCreate() override { SetInstanceIfNone(); }
};

}  // namespace game
