// The walking daily visitor in the real play scene: he comes only once the pending feature's day
// has come, walks in from the open map to the King, shows the daily face and holds the daily
// hint up while he stands there, comes once at a time, and walks off when sent away.
#include <gtest/gtest.h>

#include "game/foundation/daily_unlocks.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/wandering_worker.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"
#include "support/visitor_bubble.h"

namespace {

using game::Dailyman_Controller;
using testing_support::BubbleOver;
using testing_support::Play_Run;
using testing_support::SecondsUntil;

TEST(DailyVisitorPlayTest, WalksInOnceThePendingFeaturesDayHasComeAndWalksOffWhenSent) {
    testing_support::TempDataFolder folder;
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    Dailyman_Controller& daily = *Dailyman_Controller::Of(run.world());
    const game::Unlock_List::Data* row =
        run.session->design->game_Database->unlock_List.GetData(game::Unlock_List::Unlock_Type::boar);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->m_UnlockDay(), 1);
    run.save().readyToUnlockedFeatures.push_back(row->unlockFeature);

    run.save().dayStackForDaily = row->m_UnlockDay() - 1;
    daily.SpawnDailyman();
    EXPECT_TRUE(daily.dailymans.empty()) << "not before the pending feature's day";
    run.save().dayStackForDaily = row->m_UnlockDay();
    daily.SpawnDailyman();
    ASSERT_EQ(daily.dailymans.size(), 1u);
    game::Worker* visitor = daily.dailymans[0].get();
    eng::Ref<game::Worker> alive(visitor);
    const eng::Vec3 from = visitor->transform().position();
    EXPECT_GE(eng::Vec3::Distance({from.x, 0, from.z}, {}), game::Wandering_Worker::kMinSpawnDistance - 0.01f)
        << "from the open map";
    daily.SpawnDailyman();
    EXPECT_EQ(daily.dailymans.size(), 1u) << "one at a time";

    ASSERT_TRUE(SecondsUntil(run.driver, 120, [&] { return game::Daily_Unlocks::isUsing.get(); }));
    const game::King& king = *game::King::Of(daily.world());
    EXPECT_LT(eng::Vec3::Distance(visitor->transform().position(), king.transform().position()), 8) << "at the King";
    game::Wandering_Worker_Bubble* bubble = BubbleOver(visitor);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->objDailymanBubble->activeSelf()) << "the daily face";
    EXPECT_EQ(bubble->txtDailymanDayAmount->text, std::to_string(run.save().unlockedFeatures.size() + 1));

    daily.RemoveDailyman();
    EXPECT_FALSE(game::Daily_Unlocks::isUsing.get());
    EXPECT_TRUE(daily.dailymans.empty());
    SecondsUntil(run.driver, 120, [&] { return !alive; });
    EXPECT_FALSE(alive) << "he walked off";
}

}  // namespace
