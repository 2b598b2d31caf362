// A brand-new game in the real play scene: when the intro ends the first two newcomers stand at
// the King under one offer bubble, the deck knows a newcomer waits, and hiring one takes it off
// the King's lists; a returning start brings no second pair.
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/save.h"
#include "game/requests/deck_queries.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Worker_Group_Type;
using testing_support::Play_Run;

class NewcomersPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(NewcomersPlayTest, TheFirstNewcomersWaitAtTheKingAfterTheIntro) {
    std::vector<eng::Vec3> bubbles;
    {
        Play_Run run;
        game::King::onOfferBubble.Add([&](eng::Vec3 at, const game::Deck_Data::Data::Step&,
                                          const game::King::Walkers&) { bubbles.push_back(at); });
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        game::King* king = game::King::Of(run.world());
        ASSERT_NE(king, nullptr);
        ASSERT_EQ(king->newcomerWorkers.size(), 2u);
        ASSERT_EQ(king->wanderWorkers.size(), 2u);
        const eng::Vec3 at = king->transform().position();
        game::Worker& hunter = *king->wanderWorkers[0];
        EXPECT_EQ(hunter.worker_Group_Type, Worker_Group_Type::Hunter);
        EXPECT_EQ(king->wanderWorkers[1]->worker_Group_Type, Worker_Group_Type::Harvester);
        for (const eng::Ref<game::Worker>& w : king->newcomerWorkers) {
            EXPECT_LT(eng::Vec3::Distance(w->transform().position(), at), 3.0f);
            EXPECT_TRUE(w->isWanderingWorker);
            ASSERT_NE(w->spriteRenderer.get(), nullptr);
            EXPECT_NE(w->spriteRenderer->sprite, nullptr) << "a newcomer is drawn in its class's look";
            EXPECT_EQ(w->m_NormalWorkerGroup(), nullptr);
        }
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_LT(eng::Vec3::Distance(bubbles[0], hunter.transform().position()), 2.01f);
        game::Deck_Queries queries(run.world());
        EXPECT_TRUE(queries.IsNewcomerWaiting());
        EXPECT_EQ(run.save().GetWorldData()->save_Workers.GetWorkerCount(), 0);

        // The player hires the hunter (a bought hire, so a house-less village has room).
        game::Worker* hired = king->AddWorker(Worker_Group_Type::Hunter, hunter.transform().position(),
                                              nullptr, {.isIAPBought = true}, &hunter);
        ASSERT_NE(hired, nullptr);
        run.driver.Frames(2);
        EXPECT_EQ(king->newcomerWorkers.size(), 1u);
        EXPECT_EQ(king->wanderWorkers.size(), 1u);
        EXPECT_EQ(run.save().GetWorldData()->save_Workers.GetWorkerCount(), 1);
        EXPECT_FALSE(hired->isWanderingWorker);
        run.driver.Quit();
    }
    bubbles.clear();
    Play_Run again;
    game::King::onOfferBubble.Add(
        [&](eng::Vec3 at, const game::Deck_Data::Data::Step&, const game::King::Walkers&) { bubbles.push_back(at); });
    ASSERT_TRUE(again.UntilReady());
    again.driver.Frames(3);
    EXPECT_TRUE(game::King::Of(again.world())->newcomerWorkers.empty());
    EXPECT_TRUE(bubbles.empty());
}

}  // namespace
