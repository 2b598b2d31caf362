#pragma once
// The world object of the play scene: made from the design database's world template when the
// start-up is done, and the parent under which drops and spawned beasts are placed.
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Game_World : public eng::Component, public Holder_Access, public eng::Singleton<Game_World> {
public:
    // Instance (eng::Singleton): the last one created.

    eng::Ref<eng::Entity> toParentDropResources;
    eng::Ref<eng::Entity> toParentWorld;
    eng::Ref<eng::Entity> currentWorld;  // the world object spawned last

    eng::Entity* m_ToParentDropResources() const { return toParentDropResources.get(); }

    void OnCreate() override;
    // Replaces the world object by a copy of world template `index`; an unknown template is
    // reported and leaves no world.
    void SpawnWorld(int index = 0);
};

}  // namespace game
