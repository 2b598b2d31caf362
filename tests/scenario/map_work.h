#pragma once
// Work on the map of a running play scene: a woodcutter's hits, a house finished.
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/save.h"
#include "game/unit_framework/base_object.h"
#include "game/world/building_built.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"

namespace testing_support {

// Half of one tree's hit points and all of the next one's, by a striker standing by; the
// hits pay their pickups.
inline void CutTwoTrees(Play_Run& run) {
    eng::World& w = run.driver.world();
    game::Base_Object& worker = w.CreateEntity("WORKER_1").AddComponent<game::Base_Object>();
    std::vector<game::Object_Resources*> trees;
    for (game::Object_Resources* node : w.FindAll<game::Object_Resources>())
        if (node->m_WorkerGroupType() == game::Worker_Group_Type::Woodcutter && node->m_IsAlive() &&
            node->m_MaxHp() > node->m_Damage() + 2)
            trees.push_back(node);
    ASSERT_GE(trees.size(), 2u);
    trees[0]->Gathering((trees[0]->m_MaxHp() - trees[0]->m_Damage()) / 2, &worker);
    trees[1]->Gathering(trees[1]->m_MaxHp() - trees[1]->m_Damage(), &worker);
    ASSERT_FALSE(trees[1]->m_IsAlive());
}

// The first house of the layout, built at once; null when it did not stand up.
inline game::Object_Resources* BuildAHouse(Play_Run& run) {
    game::Object_Resources* house = nullptr;
    for (game::Object_Resources* n : run.driver.world().FindAll<game::Object_Resources>())
        if (!house && n->m_ObjectResourcesData() && n->m_ObjectResourcesData()->uid == "House") house = n;
    if (!house) return nullptr;
    run.save().GetWorldData()->building_Inventory.StoreBuildingCost(house->m_UID(), "wood", 10, 1, 1);
    auto* built = house->entity().GetComponent<game::Building_Built>();
    built->SetupTimer(1, 1);
    built->StartTime(nullptr);
    run.driver.Seconds(1.5);
    return house->m_IsAlive() ? nullptr : house;
}

}  // namespace testing_support
