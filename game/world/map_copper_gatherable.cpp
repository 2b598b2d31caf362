/*
 * Tracks the nodes that block marble inside a cube and opens the shared flag when none is left.
 * World init fills the list with a physics overlap and sets the flag either way; after that, node
 * deaths shrink the list, and NodeDead can only open the flag.
 */
#include "game/world/map_copper_gatherable.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "game/world/world_controller.h"

namespace game {

eng::Static<bool> Map_Copper_Gatherable::isMarbleGatherable{false};

void Map_Copper_Gatherable::OnCreate() {
    Listen(World_Controller::onInit, [this] { WorldReady(); });
    Listen(Object_Resources::onDead, [this](Object_Resources* node) { NodeDead(node); });
}

void Map_Copper_Gatherable::WorldReady() {
    objResources.clear();
    // The overlap takes half sizes: a detectRange of 10 reaches 5 each way from the gate.
    const float half = detectRange * 0.5f;
    for (eng::Collider* c : world().Service<eng::Physics>().OverlapBox(transform().position(), {half, half, half})) {
        auto* fog = c->entity().GetComponent<Fog_Of_War_Object_SetActive>();
        Object_Resources* node = fog ? fog->m_ObjectResource() : nullptr;
        if (!node) continue;
        const Worker_Group_Type t = node->m_WorkerGroupType();
        // Marble is mined too, so it is left out here; otherwise it would block itself.
        const bool blocks = t == Worker_Group_Type::Harvester || t == Worker_Group_Type::Woodcutter ||
                            (t == Worker_Group_Type::Miner && !node->m_IsMarble());
        // A node found through several colliders is listed once.
        const bool listed = std::any_of(objResources.begin(), objResources.end(), [node](auto& r) { return r == node; });
        if (blocks && !listed) objResources.emplace_back(node);
    }
    // Nodes already dead stay listed but do not block, and an empty list opens the gate at once.
    isMarbleGatherable = std::none_of(objResources.begin(), objResources.end(), [](auto& r) { return r && r->m_IsAlive(); });
}

void Map_Copper_Gatherable::NodeDead(Object_Resources* node) {
    std::erase_if(objResources, [node](auto& r) { return r == node; });
    if (objResources.empty()) isMarbleGatherable = true;
}

}  // namespace game
