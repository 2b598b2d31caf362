/*
 * Completes a building once the world is ready, without workers. It clears the stumps its detector
 * lists, strikes its own site node and books the building in the save's world data under a
 * matching build order row. A node no longer alive skips all this, and only the save's first-house
 * entry is still looked at.
 */
#include "game/world/free_building.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "game/foundation/game_database.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/world/map_feedback.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/site_order.h"
#include "game/world/world_controller.h"

namespace game {

namespace {
constexpr float kStrike = 9999;

bool IsCutter(Worker_Group_Type t) {
    return t == Worker_Group_Type::Miner || t == Worker_Group_Type::Woodcutter || t == Worker_Group_Type::Harvester;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void Free_Building::OnCreate() {
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    // A node set beforehand is kept; otherwise the one on this entity is used, and if there is
    // none, the init handler warns and stops.
    if (!objRes) objRes = entity().GetComponent<Site_Node>();
}

void Free_Building::World_Controller_onInit() {
    Site_Node* node = objRes.get();
    if (!node) {
        eng::Log::Warning("Free building is null.");
        return;
    }
    if (node->m_IsAlive()) {
        ClearLand(*node);
        node->Gathering(kStrike, nullptr);
        Book(*node);
        Map_Feedback::Puff(world(), node->transform().position(), 1);
    }
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    // Outside the alive check, so a finished node can still fill the entry. Only a blank one is
    // written, so the first to get here keeps it.
    if (save && IsBlank(save->m_FirstHouseBuiltUID())) save->m_FirstHouseBuiltUID(node->m_UID());
}

void Free_Building::ClearLand(Site_Node& node) {
    auto* det = node.entity().GetComponent<Object_Resources_Clean_Detector>();
    if (!det) return;
    for (Site_Node* stump : det->GetAllStumpRemaining()) {
        // Stumps already dead, or worked by a group other than the three cutters, are left as they
        // are.
        if (!stump->m_IsAlive() || !IsCutter(stump->m_WorkerGroupType())) continue;
        stump->Gathering(kStrike, nullptr);
        stump->Cleaning(kStrike, nullptr);
        Map_Feedback::Puff(world(), stump->transform().position(), 1);
    }
}

void Free_Building::Book(Site_Node& node) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    // This local is the save's world data and hides the component's world() in this method.
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    const New_Building_Order* order = h ? h->m_NewBuildingOrder() : nullptr;
    if (!world || !order) return;
    const Site_Order::Kind kind = Site_Order::KindOf(node);
    const bool farm = kind == Site_Order::Kind::Farm, decor = kind == Site_Order::Kind::Decoration;
    const bool house = kind == Site_Order::Kind::House;
    Build_Order_Inventory& steps = world->build_Order_Inventory;
    for (std::size_t i = 0; i < order->datas.size(); ++i) {
        const New_Building_Order::Data& row = order->datas[i];
        // All three flags must agree: a farm needs isFarm set and the other two clear. The first
        // such row is booked and ends the loop; with none, nothing is booked.
        if (row.isFarm != farm || row.isDecoration != decor || row.isHouse != house) continue;
        const int index = static_cast<int>(i);
        steps.Built(index);
        const float cost = static_cast<float>(h->GetBuilderActionCost(index, node.m_ObjectResourcesData()));
        // Reckoned from the steps after Built has run on them, so moving this line above that call
        // could change the stored time cost.
        const float timeCost = order->GetTimeCost(index, steps);
        world->building_Inventory.StoreBuildingCost(node.m_UID(), "wood", cost, timeCost, row.id);
        int& count = farm ? steps.farmBuiltCount : decor ? steps.decorationBuiltCount : steps.houseBuiltCount;
        ++count;
        return;
    }
}

}  // namespace game
