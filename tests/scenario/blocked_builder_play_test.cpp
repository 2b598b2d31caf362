// Builders with nothing they can build. World 1 with more groups than fixed waiting places: six
// builder groups take the six places and a woodcutter group waits for one. A builder with no land
// to build on shows "Need more land!"; the automatic order's tap cannot take that request, so the
// builder gives its place up and the woodcutters move up and are dealt their request. Otherwise
// builders with nothing to build could hold every place while the cutters who would clear their
// land wait for good. And the marble fountain on clean land: while the marble is short the builder
// is shown no bubble at all (land is not what is missing), and once it is in, the fountain is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Worker_Group;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr int kFixedPlaces = 6;

Worker_Group* GroupOf(game::Worker* w) {
    return w ? dynamic_cast<Worker_Group*>(w->m_WorkerGroup()) : nullptr;
}

// A purse that pays for every wood and food price of the run: what is under test is not the price.
void PayForEverything(Play_Run& run) {
    for (game::Currency_Type c : {game::Currency_Type::Wood, game::Currency_Type::Food})
        run.save().GetWorldData()->inventory.StoreResourcesInStorage(5000, c);
}

TEST(BlockedBuilderPlay, ABuilderWithNoLandGivesItsPlaceToAWaitingGroup) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    eng::Random::Global().Seed(1717);
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    PayForEverything(run);
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    // Every building site is already taken by another request: there is nothing to build.
    for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>(true))
        if (node->m_WorkerGroupType() == Worker_Group_Type::Builder) node->m_IsMarked(true);
    const auto hire = [&](Worker_Group_Type type) {
        return GroupOf(king->AddWorker(type, king->transform().position(), nullptr, {.isIAPBought = true}));
    };
    std::vector<Worker_Group*> builders;
    for (int i = 0; i < kFixedPlaces; ++i) {
        Worker_Group* g = hire(Worker_Group_Type::Builder);
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->king_Idle_Positions.get(), nullptr) << "the first six groups take the fixed places";
        builders.push_back(g);
    }
    Worker_Group* cutters = hire(Worker_Group_Type::Woodcutter);
    ASSERT_NE(cutters, nullptr);
    EXPECT_EQ(cutters->king_Idle_Positions.get(), nullptr) << "no place left: it waits";

    // Builders with no site are told there is no land.
    Worker_Group* blocked = nullptr;
    for (int i = 0; i < 600 && !blocked; ++i) {
        run.driver.Seconds(0.1);
        for (Worker_Group* g : builders)
            if (game::Worker_Group_Hover* b = testing_support::BubbleOf(*g);
                b && b->IsBubbleEnable() && b->request.hint == "Need more land!" && g->king_Idle_Positions)
                blocked = g;
    }
    ASSERT_NE(blocked, nullptr) << "a builder with no land to build on";

    run.settings().isAutomaticOrder = true;
    testing_support::BubbleOf(*blocked)->OnTap(true);
    EXPECT_EQ(blocked->king_Idle_Positions.get(), nullptr) << "the builder gave its place up";
    bool dealt = false;
    for (int i = 0; i < 300 && !dealt; ++i) {
        run.driver.Seconds(0.1);
        game::Worker_Group_Hover* b = testing_support::BubbleOf(*cutters);
        dealt = cutters->king_Idle_Positions && ((b && b->IsBubbleEnable()) || !cutters->m_IsJobDone());
    }
    EXPECT_TRUE(dealt) << "the waiting woodcutters took the place and were dealt their request";
}

TEST(BlockedBuilderPlay, TheMarbleFountainWaitsWithoutABubbleAndIsBuiltOnceTheMarbleIsIn) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    eng::Random::Global().Seed(4747);
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Seconds(2.5);  // the sites are sorted
    game::Save_Data* world = run.save().GetWorldData();
    PayForEverything(run);
    world->farestDistance = 500;  // every site is in reach
    const game::Unlock_List::Data* miner =
        run.session->design->game_Database->unlock_List.GetData(game::Unlock_List::Unlock_Type::miner);
    ASSERT_NE(miner, nullptr);
    run.save().unlockedFeatures.push_back(miner->unlockFeature);
    // Every other site is taken: the fountain, its land already cleared, is all that is left.
    game::Object_Resources* fountain = nullptr;
    for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>(true)) {
        if (node->m_WorkerGroupType() != Worker_Group_Type::Builder) continue;
        if (node->m_DecorationType() == game::Site_Node::DecorationType::Copper && !fountain)
            fountain = node;
        else
            node->m_IsMarked(true);
    }
    ASSERT_NE(fountain, nullptr) << "world 1 has a marble decoration";
    auto* land = fountain->entity().GetComponent<game::Object_Resources_Clean_Detector>();
    ASSERT_NE(land, nullptr);
    land->m_IsCleaned(true);
    ASSERT_TRUE(land->m_IsCleaned());
    game::King* king = game::King::Of(run.world());
    Worker_Group* builders = GroupOf(king->AddWorker(Worker_Group_Type::Builder, king->transform().position(),
                                                     nullptr, {.isIAPBought = true}));
    ASSERT_NE(builders, nullptr);
    run.settings().isAutomaticOrder = true;

    int shown = 0;
    for (int i = 0; i < 600; ++i) {
        run.driver.Seconds(0.1);
        if (game::Worker_Group_Hover* b = testing_support::BubbleOf(*builders); b && b->IsBubbleEnable())
            ++shown;
    }
    EXPECT_EQ(shown, 0) << "no bubble that nobody can answer while the marble is short";
    EXPECT_TRUE(fountain->m_IsAlive());

    world->inventory.StoreResourcesInStorage(200, game::Currency_Type::Marble);
    bool taken = false;
    for (int i = 0; i < 1800 && !taken; ++i) {
        run.driver.Seconds(0.1);
        taken = !fountain->m_IsAlive() || builders->buildTarget.get() == fountain;
    }
    EXPECT_TRUE(taken) << "the builder is dealt the fountain once the marble is in";
}

}  // namespace
