#pragma once
// Work on the map of a running play scene, done the way a woodcutter's hits do it.
#include <gtest/gtest.h>

#include <vector>

#include "game/unit_framework/base_object.h"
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

}  // namespace testing_support
