/*
 * Describes one building site for the choice of work targets: what kind it is, how far it lies
 * from the King, and whether the nodes listed in containers are dealt with. The three container
 * questions share one loop and differ only in the test they pass.
 */
#include "game/world/object_resources_priority_container.h"

#include "engine/scene/entity.h"
#include "game/world/king_anchor.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {

void Object_Resources_Priority_Container::OnCreate() {
    if (!object_Resources) object_Resources = entity().GetComponent<Site_Node>();
    // Measured once at creation; the King's later moves do not change it.
    distance = eng::Vec3::Distance(King_Anchor::Of(world()).Position(), transform().position());
}

bool Object_Resources_Priority_Container::m_IsFarm() const {
    Site_Node* n = object_Resources.get();
    return n && n->entity().GetComponent<Object_Resources_Invisible_Built>() != nullptr;
}

bool Object_Resources_Priority_Container::m_IsDecoration() const {
    Site_Node* n = object_Resources.get();
    return n && n->IsDecoration();
}

// Stops at the first node that fails. Empty references are skipped and an empty list passes.
// Unless isNotCheckType is set, a node of another worker type fails the whole list: asked for
// Farmer, one Builder node gives false even when every node is dead.
template <class Test>
bool Object_Resources_Priority_Container::AllPass(Worker_Group_Type type, bool isNotCheckType, Test test) const {
    for (const eng::Ref<Site_Node>& ref : containers) {
        Site_Node* n = ref.get();
        if (!n) continue;
        if (!isNotCheckType && n->m_WorkerGroupType() != type) return false;
        if (!test(*n)) return false;
    }
    return true;
}

bool Object_Resources_Priority_Container::IsContainerAllDead(Worker_Group_Type type, bool isNotCheckType) const {
    return AllPass(type, isNotCheckType, [](Site_Node& n) { return !n.m_IsAlive(); });
}

bool Object_Resources_Priority_Container::IsContainerAllClean(Worker_Group_Type type, bool isNotCheckType) const {
    return AllPass(type, isNotCheckType, [](Site_Node& n) { return n.m_IsClean(); });
}

bool Object_Resources_Priority_Container::IsContainerAllDeadAndClean(Worker_Group_Type type,
                                                                     bool isNotCheckType) const {
    return AllPass(type, isNotCheckType, [](Site_Node& n) { return !n.m_IsAlive() && n.m_IsClean(); });
}

}  // namespace game
