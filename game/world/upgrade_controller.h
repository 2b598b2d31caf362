#pragma once
// Picks the building a builder's upgrade request is offered for: the first house or farm
// building of the build order, in order, that is built, not at the top tier and not targeted.
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/site_node.h"

namespace game {

class Upgrade_Controller : public eng::Component, public Holder_Access, public eng::WorldInstance<Upgrade_Controller> {
public:
    // Of(world) (eng::WorldInstance): the last one created.

    // Files the announced buildings in the King's registry as well.
    void OnCreate() override;
    // Null before the miners are unlocked, and at the first step not yet built.
    Site_Node* GetNextUpgrade();
};

}  // namespace game
