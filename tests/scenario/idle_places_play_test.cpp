// The waiting places at the King are few (six in world 1). A group that is dealt nothing (miners
// with no rock left to mine) gives its place to a group waiting for one, as after a declined
// request: otherwise six such groups hold every place for good while the groups that have work
// (hunters, farmers, a hurt group's heal) wait on the map and are never dealt.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Worker_Group;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr int kFixedPlaces = 6;

// Every rock of the open map already taken: miners find nothing to mine.
void TakeEveryRock(Play_Run& run) {
    for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>(true))
        if (node->m_WorkerGroupType() == Worker_Group_Type::Miner) node->m_IsMarked(true);
}

TEST(IdlePlacesPlay, GroupsWithNothingToDoGiveTheirPlacesToGroupsWithWork) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    eng::Random::Global().Seed(4703);
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    TakeEveryRock(run);
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    const auto hire = [&](Worker_Group_Type type) {
        game::Worker* w = king->AddWorker(type, king->transform().position(), nullptr, {.isIAPBought = true});
        return w ? dynamic_cast<Worker_Group*>(w->m_WorkerGroup()) : nullptr;
    };
    // Miners come in groups of a few: hired until they make six groups.
    std::vector<Worker_Group*> miners;
    for (int i = 0; i < 10 * kFixedPlaces && static_cast<int>(miners.size()) < kFixedPlaces; ++i) {
        Worker_Group* g = hire(Worker_Group_Type::Miner);
        ASSERT_NE(g, nullptr);
        if (std::find(miners.begin(), miners.end(), g) != miners.end()) continue;
        ASSERT_NE(g->king_Idle_Positions.get(), nullptr) << "the first six groups take the fixed places";
        miners.push_back(g);
    }
    ASSERT_EQ(static_cast<int>(miners.size()), kFixedPlaces);
    Worker_Group* hunters = hire(Worker_Group_Type::Hunter);
    ASSERT_NE(hunters, nullptr);
    ASSERT_EQ(hunters->king_Idle_Positions.get(), nullptr) << "no place left: it waits";

    bool dealt = false;
    for (int i = 0; i < 1200 && !dealt; ++i) {
        run.driver.Seconds(0.1);
        if (i % 10 == 0) TakeEveryRock(run);  // and the rocks of any zone that opens meanwhile
        game::Worker_Group_Hover* b = testing_support::BubbleOf(*hunters);
        dealt = hunters->king_Idle_Positions && b && b->IsBubbleEnable() && b->GetParam2() == "hunt";
    }
    EXPECT_TRUE(dealt) << "the waiting hunters took a place and were dealt a hunt";
}

}  // namespace
