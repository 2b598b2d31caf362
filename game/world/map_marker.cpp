/*
 * Turns tree, rock, bush and copper markers into live resource nodes, tied to the save by a key
 * built from worker group and position. SpawnMarkedNode does the work: it passes over nodes
 * recorded as dead and clean, instantiates the kind's template, sets it up and then starts it.
 * Map_Marker wraps this as a component, and can write such a record ahead of time so that a later
 * spawn yields nothing.
 */
#include "game/world/map_marker.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/world/node_key.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/object_resources_sprite_changer.h"

namespace game {
namespace {

constexpr float kRemoveOnAwakeWork = 9999;

// Rock and copper share the Miner group, so the key alone does not tell them apart; the kind still
// picks the template.
Worker_Group_Type WorkerGroupOf(Marker_Kind kind) {
    switch (kind) {
        case Marker_Kind::Rock:
        case Marker_Kind::Copper: return Worker_Group_Type::Miner;
        case Marker_Kind::Bush: return Worker_Group_Type::Harvester;
        case Marker_Kind::Tree: return Worker_Group_Type::Woodcutter;
    }
    return Worker_Group_Type::Builder;
}

std::string KeyOf(Marker_Kind kind, eng::Vec3 position) { return NodeKey(NameOf(WorkerGroupOf(kind)), false, position); }

// Returns "" without a database as well, which SpawnMarkedNode reports as a missing template.
std::string TemplateOf(Marker_Kind kind, Scriptable_Object_Holder* holder) {
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    if (!db) return "";
    switch (kind) {
        case Marker_Kind::Tree: return db->treePrefab;
        case Marker_Kind::Rock: return db->rockPrefab;
        case Marker_Kind::Bush: return db->bushPrefab;
        case Marker_Kind::Copper: return db->copperPrefab;
    }
    return "";
}

}  // namespace

Object_Resources* SpawnMarkedNode(eng::World& world, eng::Transform* parent, const Layout_Marker& marker,
                                  eng::Vec3 position, Scriptable_Object_Holder* holder) {
    Save::Data* data = holder && holder->m_Save() ? holder->m_Save()->GetWorldData() : nullptr;
    std::string uid = KeyOf(marker.kind, position);
    // Both marks are needed: a node that is felled but not yet cleared is still made. Checking
    // first avoids instantiating a template for nothing. Without save data no node counts as gone.
    if (const auto* record = data ? data->save_Damaged_Resources.GetData(uid) : nullptr; record && record->isDeadAndClean())
        return nullptr;
    const std::string prefab = TemplateOf(marker.kind, holder);
    eng::Entity* obj = prefab.empty() ? nullptr : world.Instantiate(prefab, parent);
    Object_Resources* node = obj ? obj->GetComponent<Object_Resources>() : nullptr;
    if (!node) {
        eng::Log::Error("Map_Marker >> " + uid + " >> no node template '" + prefab + "'");
        return nullptr;
    }
    node->isCannotBeAttack = marker.isCannotBeAttack;
    // The position must be set before the key check below, which compares it, and before Spawn.
    obj->transform().SetPosition(position);
    // The node's key is the marker's where it stands on the same spot as the same kind: each
    // node would build it again from its position.
    if (node->worker_Group_Type == WorkerGroupOf(marker.kind) && !obj->GetComponent<Object_Resources_Invisible_Built>() &&
        obj->transform().position() == position)
        node->m_UID(std::move(uid));
    node->m_ObjectResourcesData(world.Service<Object_Resources_Data_Library>().Find(marker.nodeTemplate));
    if (auto* changer = obj->GetComponent<Object_Resources_Sprite_Changer>()) {
        // The pack from the node's data wins; the marker's own pack serves only when the library
        // has no data for its template.
        changer->SetPack(node->m_ObjectResourcesData() ? node->m_ObjectResourcesData()->spritePack : marker.spritePack);
        changer->UseSpritePack();
    }
    // Comes after the key, data and sprites are set, so Spawn finds the node fully described.
    node->Spawn();
    // The node is first made as usual, then felled and cleared in that order with one large amount
    // of work and no worker.
    if (marker.removeOnAwake) {
        node->Gathering(kRemoveOnAwakeWork, nullptr);
        node->Cleaning(kRemoveOnAwakeWork, nullptr);
    }
    return node;
}

Worker_Group_Type Map_Marker::m_WorkerGroupType() const { return WorkerGroupOf(marker.kind); }

std::string Map_Marker::m_UID() const { return KeyOf(marker.kind, transform().position()); }

std::string Map_Marker::GetSpawnGameObject() { return TemplateOf(marker.kind, m_ScriptableObjectHolder()); }

// Stores full damage and full cleaning, then sets both marks, since SpawnMarkedNode skips a node
// only when it is dead and clean. The key comes from the marker's current position, so moving the
// marker afterwards would lose the match.
void Map_Marker::SetAsDeadBeforeItSpawn() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save::Data* data = holder && holder->m_Save() ? holder->m_Save()->GetWorldData() : nullptr;
    if (!data) return;
    const std::string uid = m_UID();
    data->save_Damaged_Resources.StoreDamagedResources(uid, Save_Damaged_Resources::kFull, Save_Damaged_Resources::kFull);
    data->save_Damaged_Resources.MarkAsDead(uid);
    data->save_Damaged_Resources.MarkAsClean(uid);
}

Object_Resources* Map_Marker::Spawn() {
    world().Destroy(entity());
    return SpawnMarkedNode(world(), transform().parent(), marker, transform().position(), m_ScriptableObjectHolder());
}

}  // namespace game
