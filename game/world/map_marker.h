#pragma once
// The placeholder of one tree, rock, bush or copper node in a zone folder. When its zone spawns
// it becomes that node, unless the save says the node is gone for good, and then removes itself.
#include <string>

#include "engine/scene/component.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/world/site_marker.h"
#include "game/world/world_layout.h"

namespace game {

class Object_Resources;
class Scriptable_Object_Holder;

// Makes the node `marker` stands for at `position` under `parent`, restored from its record or
// set up fresh; null when the record says it is gone for good or its template is missing.
Object_Resources* SpawnMarkedNode(eng::World& world, eng::Transform* parent, const Layout_Marker& marker,
                                  eng::Vec3 position, Scriptable_Object_Holder* holder);

class Map_Marker : public Site_Marker, public Holder_Access {
public:
    Layout_Marker marker;  // kind, size, node template, sprite pack and flags, from the layout

    // Makes the node (restored from its record or set up fresh) and removes the marker.
    Object_Resources* Spawn();
    // Records the node as felled and cleared, so this marker never makes it.
    void SetAsDeadBeforeItSpawn() override;
    // The node template's name in the database, or "" for a kind without one.
    std::string GetSpawnGameObject();

    Worker_Group_Type m_WorkerGroupType() const;
    // Recomputed from the marker's position on every use.
    std::string m_UID() const;
    bool m_IsCannotBeAttack() const { return marker.isCannotBeAttack; }
};

}  // namespace game
