/*
 * Watches its own node for sprite changes and, when that node is no longer alive, which here means
 * built, resets the plots of its group or else its single target to a fresh start. The uid written
 * to the save data keeps this from happening twice.
 */
#include "game/world/object_resources_invisible_built.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "game/foundation/save.h"
#include "game/world/object_resources_group.h"

namespace game {

void Object_Resources_Invisible_Built::OnCreate() {
    if (Site_Node* node = entity().GetComponent<Site_Node>()) Bind(*node);
}

void Object_Resources_Invisible_Built::Bind(Site_Node& node) {
    // Binding the same node again would add a second listener.
    if (self == &node) return;
    self = &node;
    node.ListenSpriteChange(*this, [this] { Self_onSpriteChange(); });
}

void Object_Resources_Invisible_Built::Self_onSpriteChange() {
    if (!self || self->m_IsAlive()) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    // SetUp uses the same chain of holder, save and world data unchecked, so it relies on this
    // test.
    if (!world) return;
    std::vector<std::string>& built = world->invisible_Built_Inventory.builtObjects;
    const std::string& uid = self->m_UID();
    if (std::find(built.begin(), built.end(), uid) != built.end()) return;
    built.push_back(uid);
    if (Object_Resources_Group* group = targetGroup.get()) {
        for (const eng::Ref<Site_Node>& plot : group->m_Resources()) {
            if (!plot) continue;
            SetUp(*plot);
            group->isWorking = false;
            group->onFarmWorking(false);
        }
    } else if (Site_Node* t = target.get()) {
        SetUp(*t);
    }
}

void Object_Resources_Invisible_Built::SetUp(Site_Node& node) {
    Save_Data* world = m_ScriptableObjectHolder()->m_Save()->GetWorldData();
    // The record is zeroed before Initialize reads it, otherwise the node would come up with its
    // old progress.
    world->save_Damaged_Resources.StoreDamagedResources(node.m_UID(), 0, 0);
    node.Initialize(0, world->save_Damaged_Resources.GetData(node.m_UID()));
}

}  // namespace game
