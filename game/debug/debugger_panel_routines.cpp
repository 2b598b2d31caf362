// The slow cheats: each spreads its steps over cheatDeadAllInTimer seconds of engine time so the
// tester can watch them, and a second tap restarts it from the first step.
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/debug/debugger_panel.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/site_order.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {
namespace {

using Nodes = std::vector<eng::Ref<Object_Resources>>;

// Every entry of the King's houses and buildings, then of his farms.
Nodes Sites(eng::World& world) {
    // A copy of the King's lists, so a routine that waits between steps is not walking a list that
    // may change meanwhile. Without a King it is empty and the cheats have no step to do.
    Nodes out;
    if (King* king = King::Of(world)) {
        out = king->buildings;
        out.insert(out.end(), king->farmBuildings.begin(), king->farmBuildings.end());
    }
    return out;
}

// A site's land is clear when its detector says so; a site without one counts as not clear.
bool IsLandClear(Object_Resources& site) {
    // The detector is looked up on each call, so the answer is the site's state at that moment.
    const auto* detector = site.entity().GetComponent<Object_Resources_Clean_Detector>();
    return detector && detector->m_IsCleaned();
}

}  // namespace

// Shares the cheat's total time evenly between its steps: a timer of 10 seconds over 40 steps
// gives 0.25 seconds each. Without settings the wait is zero.
float Debugger_Panel::StepWait(std::size_t steps) {
    const Game_Settings* s = HeldSettings();
    // An empty list has no step to wait after, so nothing is divided by its size.
    if (steps == 0 || !s) return 0.f;
    return s->gameSettingData.cheatDeadAllInTimer / static_cast<float>(steps);
}

void Debugger_Panel::Puff(Object_Resources& node) {
    // Without a pool in the world the puff is left out and the cheat goes on.
    if (auto* pool = State_Change_Particle_Pooling::Of(node.world()))
        pool->SpawnAtPosition(node.transform().position(), 1);
}

void Debugger_Panel::OnAllTreesRocksFruitsDead() {
    StopRoutine(cheatAllResourcesDead);
    // Left shift is read once, at the tap, and handed over by value; releasing it later does not
    // change the run.
    cheatAllResourcesDead = StartRoutine(CheatAllResourcesDead(world().Service<eng::Input>().leftShift()));
}

void Debugger_Panel::OnBuildAll() {
    eng::Log::Info("Debug_Controller >> CheatBuildAll");
    // Stopped before the handle is overwritten; otherwise the earlier run would go on beside the
    // new one with nothing left to stop it by.
    StopRoutine(cheatBuildAll);
    cheatBuildAll = StartRoutine(CheatBuildAll());
}

void Debugger_Panel::OnDestoryResourcesOnBuilding() {
    StopRoutine(cheatDestoryResourcesOnBuilding);
    cheatDestoryResourcesOnBuilding = StartRoutine(CheatDestoryResourcesOnBuilding());
}

eng::Routine Debugger_Panel::CheatAllResourcesDead(bool isFast) {
    // A fast run has no wait in its loop, so the flag goes up and comes down again within one
    // uninterrupted pass.
    if (isFast) Debugger::isCheatFastKillingResource = true;
    Nodes nodes;
    for (Object_Resources* n : world().FindAll<Object_Resources>()) nodes.emplace_back(n);
    // Divided by all nodes found, including those the loop skips without waiting. With 100 nodes
    // of which 60 qualify, a slow run takes about 60 hundredths of the timer.
    const float wait = StepWait(nodes.size());
    eng::Log::Info("timerToKill: " + eng::FormatGeneral(wait));
    for (const eng::Ref<Object_Resources>& ref : nodes) {
        Object_Resources* node = ref.get();
        // The reference is checked at every step because a node can go away during the waits.
        // Nodes that cannot be attacked, are not a cutter's, or hold a portal or treasure hole
        // stay as they are.
        if (!node || node->m_IsCannotBeAttack() || !IsCutter(node->m_WorkerGroupType()) ||
            node->HasPortal() || node->HasTreasureHole())
            continue;
        node->Initialize(kFullDamage, nullptr);
        if (auto* fog = node->m_FogOfWarObjectSetActive()) fog->SetRendererActive(true, true);
        // Stored node by node, after the damage was applied, so a run stopped halfway has already
        // recorded the nodes it reached.
        if (Save_Data* data = WorldData())
            data->save_Damaged_Resources.StoreDamagedResources(node->m_UID(), node->m_Damage(),
                                                               node->m_DamageCleaning());
        Puff(*node);
        if (!isFast) co_await eng::WaitSeconds(wait);
    }
    Debugger::isCheatFastKillingResource = false;
    eng::Log::Info("Done kill all resources");
}

eng::Routine Debugger_Panel::CheatBuildAll() {
    const Nodes sites = Sites(world());
    const float wait = StepWait(sites.size());
    const New_Building_Order* order =
        m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_NewBuildingOrder() : nullptr;
    // Twelve rows give 11. A missing or empty order gives -1, which BuildSite turns away before it
    // reads a row.
    const int lastBuildOrderIndex = order ? static_cast<int>(order->datas.size()) - 1 : -1;
    for (const eng::Ref<Object_Resources>& ref : sites) {
        Object_Resources* site = ref.get();
        // Checked when the site's turn comes, not when the list was made, so land cleared during
        // the run still counts. Skipped sites cost no wait.
        if (!site || !site->m_IsAlive() || !IsLandClear(*site)) continue;
        BuildSite(*site, lastBuildOrderIndex);
        co_await eng::WaitSeconds(wait);
    }
}

// Builds one site, then records it in the save: the build order moves on, the cost is stored and
// the count of its kind goes up. The early returns come after the building, so without world data
// or a build order the site is still built but not recorded.
void Debugger_Panel::BuildSite(Object_Resources& site, int lastBuildOrderIndex) {
    site.Gathering(kFullDamage, nullptr);
    Puff(site);
    Save_Data* data = WorldData();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const New_Building_Order* order = holder ? holder->m_NewBuildingOrder() : nullptr;
    if (!data || !order) return;
    Build_Order_Inventory& steps = data->build_Order_Inventory;
    steps.Built(steps.GetCurrentBuildOrderIndex());
    // Read after the step above was marked built. Once all orders are built there is no current
    // row to use, so the last one stands in: index 11 of twelve rows.
    const int index = steps.IsAllOrderBuilt() ? lastBuildOrderIndex : steps.GetCurrentBuildOrderIndex();
    // An empty build order has no row to take the record from.
    if (index < 0 || index >= static_cast<int>(order->datas.size())) return;
    const int cost = holder->GetBuilderActionCost(index, site.m_ObjectResourcesData());
    const float timeCost = order->GetTimeCost(index, steps);
    data->building_Inventory.StoreBuildingCost(site.m_UID(), "wood", static_cast<float>(cost), timeCost,
                                               order->datas[static_cast<std::size_t>(index)].id);
    // Counted by kind as a builder's work counts it: the daily unlocks wait on the house count.
    const Site_Order::Kind kind = Site_Order::KindOf(site);
    // A reference, so the single increment below reaches the chosen counter in the save. Whatever
    // is neither farm nor decoration counts as a house.
    int& count = kind == Site_Order::Kind::Farm         ? steps.farmBuiltCount
                 : kind == Site_Order::Kind::Decoration ? steps.decorationBuiltCount
                                                        : steps.houseBuiltCount;
    ++count;
}

eng::Routine Debugger_Panel::CheatDestoryResourcesOnBuilding() {
    // All nodes are gathered before the first is touched: the wait needs their total, and felling
    // then cannot disturb a detector's list while it is being walked.
    Nodes stumps;
    for (const eng::Ref<Object_Resources>& ref : Sites(world())) {
        const Object_Resources* site = ref.get();
        const auto* detector =
            site ? site->entity().GetComponent<Object_Resources_Clean_Detector>() : nullptr;
        if (!detector) continue;
        // What the detector reports is a Site_Node; those that are not Object_Resources are
        // dropped by the cast.
        for (Site_Node* n : detector->GetAllStumpRemaining())
            if (auto* node = dynamic_cast<Object_Resources*>(n)) stumps.emplace_back(node);
    }
    const float wait = StepWait(stumps.size());
    for (const eng::Ref<Object_Resources>& ref : stumps) {
        Object_Resources* node = ref.get();
        // Felled ones are left to the stump cheat.
        if (!node || !node->m_IsAlive() || !IsCutter(node->m_WorkerGroupType())) continue;
        // Felled first and cleaned second, both within one step, so no stump is left over for the
        // stump cheat.
        node->Gathering(kFullDamage, nullptr);
        node->Cleaning(kFullDamage, nullptr);
        Puff(*node);
        co_await eng::WaitSeconds(wait);
    }
}

}  // namespace game
