// The income of the time away in the real play scene, across quits and cold starts: a village of
// four food workers, two woodcutters and a miner leaves, and at the next start the time away
// waits once in a pile on the King (never counted twice however the start-up's steps fall); a tap
// on the King opens the panel instead of collecting the floor, Collect pays it into storage and
// the pile goes. Time away on a return of focus adds to it the same way. Four hours and more
// count as four; a watched video doubles the pay, while a video closed early or not shown pays
// nothing and leaves the panel open. A currency with nothing gathered leaves no empty row.
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>

#include "engine/physics/physics.h"
#include "engine/platform/local_rewarded_video.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/ads.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/king_sprite_changer.h"
#include "game/visitors/passive_income_panel.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Passive_Income_Panel;
using game::Worker_Group_Type;
using testing_support::Play_Run;
using Outcome = eng::LocalRewardedVideo::ShowOutcome;

struct Purse {
    int food, wood, stone;
    friend bool operator==(const Purse&, const Purse&) = default;
};

Purse Storage(Play_Run& run) {
    const game::Inventory& i = run.save().GetWorldData()->inventory;
    return {i.food_Inventory.m_StorageAmount(), i.wood_Inventory.m_StorageAmount(),
            i.stone_Inventory.m_StorageAmount()};
}

Purse Pending(const Passive_Income_Panel& p) { return {p.foodReward, p.woodReward, p.stoneReward}; }

Purse Plus(Purse a, Purse b) { return {a.food + b.food, a.wood + b.wood, a.stone + b.stone}; }

bool PileShown(eng::World& world) {
    const game::King_Sprite_Changer* look = game::King::Of(world)->entity().GetComponent<game::King_Sprite_Changer>();
    return look->objPassiveIncomePiles->activeSelf() && look->objPassiveIncomeHintIcon->activeSelf();
}

eng::LocalRewardedVideo& Video() { return dynamic_cast<eng::LocalRewardedVideo&>(game::Ads::Get()->service()); }

class PassiveIncomePlayTest : public ::testing::Test {
protected:
    using T = Worker_Group_Type;
    // A new village hires its workers, plays a little and quits; the time it quit.
    eng::SysTime FirstSession(std::initializer_list<T> workers = {T::Hunter, T::Hunter, T::Harvester, T::Harvester,
                                                                  T::Woodcutter, T::Woodcutter, T::Miner}) {
        Play_Run run;
        EXPECT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        game::King& king = *game::King::Of(run.world());
        for (T t : workers)
            EXPECT_NE(king.AddWorker(t, king.transform().position(), nullptr, {.isIAPBought = true}),
                      nullptr);
        run.driver.Seconds(10);
        EXPECT_FALSE(PileShown(king.world()));
        run.driver.Quit();
        run.driver.Frames(1);
        return run.driver.clock().UtcNow();
    }
    // The game is up again after a cold start, its panel waiting for the King's tap.
    static Passive_Income_Panel& Back(Play_Run& run) {
        EXPECT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        run.driver.world().Service<eng::Physics>().SyncTransforms();
        return *Passive_Income_Panel::Of(run.world());
    }
    static void TapKing(Play_Run& run) {
        ASSERT_TRUE(run.driver.TapObject(game::King::Of(run.world())->entity()));
        run.driver.Seconds(1);
    }

    testing_support::TempDataFolder folder;
};

TEST_F(PassiveIncomePlayTest, AnHourAwayIsPaidOnceAndTheKingsTapOpensItsPanel) {
    eng::SysTime quitAt = FirstSession();
    {
        Play_Run run(quitAt + std::chrono::hours(1));
        Passive_Income_Panel& panel = Back(run);
        EXPECT_EQ(run.save().passiveIncomeSecondStack, 3600);
        EXPECT_EQ(panel.offlineSecond, 3600);
        EXPECT_EQ(Pending(panel), (Purse{12, 6, 3}));  // the root of 36 steps, half a unit a worker
        EXPECT_EQ(panel.txtOfflineTime->text, "Away for <color=#F4BE0E>1h </color>");
        EXPECT_TRUE(PileShown(panel.world()));
        EXPECT_FALSE(game::King::Of(panel.world())->entity().GetComponent<game::King_Sprite_Changer>()->spriteRenderer->enabled());
        {
            // His own sprite gives way to the piles, and he is drawn among them: the King stays in view.
            const game::King_Sprite_Changer& look = *game::King::Of(panel.world())->entity().GetComponent<game::King_Sprite_Changer>();
            const eng::Transform* seat = look.objPassiveIncomePiles->transform().Find("King Among Piles");
            ASSERT_NE(seat, nullptr);
            const auto* figure = seat->entity().GetComponent<eng::SpriteRenderer>();
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(seat->entity().activeInHierarchy() && figure->enabled());
            EXPECT_EQ(figure->sprite, look.spriteRenderer->sprite);
            EXPECT_LT(eng::Vec3::Distance(seat->position(), look.spriteRenderer->transform().position()), 0.01f);
        }

        // The tap opens the panel and leaves what lies on the floor.
        game::Inventory& purse = run.save().GetWorldData()->inventory;
        purse.StoreResources(5, Currency_Type::Wood);
        TapKing(run);
        ASSERT_TRUE(panel.IsShow());
        EXPECT_EQ(purse.wood_Inventory.m_OnTheFloorAmount(), 5);
        const Purse before = Storage(run);
        ASSERT_TRUE(run.driver.TapUI(panel.btnCollect->entity()));
        run.driver.Seconds(1);
        EXPECT_EQ(Storage(run), Plus(before, {12, 6, 3}));
        EXPECT_FALSE(panel.IsShow());
        EXPECT_EQ(run.save().passiveIncomeSecondStack, 0);
        EXPECT_EQ(Pending(panel), (Purse{0, 0, 0}));
        EXPECT_FALSE(PileShown(panel.world()));
        // Without a pile the King collects the floor again, once the collect's tap block is over.
        run.driver.Seconds(game::Passive_Income_Panel::kTapBlockSeconds);
        TapKing(run);
        EXPECT_EQ(purse.wood_Inventory.m_OnTheFloorAmount(), 0);

        // Half an hour away on a return of focus waits in the pile the same way.
        run.driver.Pause();
        run.driver.Frames(1);
        run.driver.clock().Advance(std::chrono::minutes(30));
        run.driver.Resume();
        run.driver.Frames(2);
        EXPECT_EQ(panel.offlineSecond, 1800);
        EXPECT_EQ(run.save().passiveIncomeSecondStack, 1800);
        EXPECT_EQ(Pending(panel), (Purse{8, 4, 2}));
        EXPECT_EQ(panel.txtOfflineTime->text, "Away for <color=#F4BE0E>30m </color>");
        EXPECT_TRUE(PileShown(panel.world()));
        run.driver.Quit();
        run.driver.Frames(1);
        quitAt = run.driver.clock().UtcNow();
    }
    // Not collected, it survives the restart, with only the new minute added.
    Play_Run run(quitAt + std::chrono::minutes(1));
    Passive_Income_Panel& panel = Back(run);
    EXPECT_EQ(run.save().passiveIncomeSecondStack, 1860);
    EXPECT_EQ(panel.offlineSecond, 1860);
    EXPECT_EQ(Pending(panel), (Purse{8, 4, 2}));
    EXPECT_TRUE(PileShown(panel.world()));
}

TEST_F(PassiveIncomePlayTest, FourHoursAndMoreCountAsFourAndOnlyAWatchedVideoDoublesThePay) {
    const eng::SysTime quitAt = FirstSession();
    Play_Run run(quitAt + std::chrono::hours(6));
    Passive_Income_Panel& panel = Back(run);
    EXPECT_EQ(run.save().passiveIncomeSecondStack, 14400);
    EXPECT_EQ(panel.offlineSecond, 14400);
    EXPECT_EQ(Pending(panel), (Purse{24, 12, 6}));
    EXPECT_EQ(panel.txtOfflineTime->text, "Away for <color=#F4BE0E>4h </color>");
    TapKing(run);
    ASSERT_TRUE(panel.IsShow());
    const Purse before = Storage(run);

    for (Outcome outcome : {Outcome::CloseEarly, Outcome::FailToShow}) {
        Video().ScriptShow(outcome);
        ASSERT_TRUE(run.driver.TapUI(panel.btnCollectAds->entity()));
        run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 2);
        EXPECT_TRUE(panel.IsShow());
        EXPECT_EQ(Storage(run), before);
        EXPECT_EQ(Pending(panel), (Purse{24, 12, 6}));
    }
    std::vector<std::string> placements;
    Passive_Income_Panel::onWatchAds.Add([&](const std::string& p) { placements.push_back(p); });
    ASSERT_TRUE(run.driver.TapUI(panel.btnCollectAds->entity()));
    run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 2);
    EXPECT_EQ(Storage(run), Plus(before, {48, 24, 12}));
    EXPECT_EQ(placements, std::vector<std::string>{"doubleIdleResource"});
    EXPECT_FALSE(panel.IsShow());
    EXPECT_FALSE(PileShown(panel.world()));
    EXPECT_EQ(run.save().passiveIncomeSecondStack, 0);
}

TEST_F(PassiveIncomePlayTest, ACurrencyWithNothingGatheredLeavesNoEmptyRow) {
    // A hunter and a miner, no woodcutter: food and stone come in, wood does not.
    const eng::SysTime quitAt = FirstSession({T::Hunter, T::Miner});
    Play_Run run(quitAt + std::chrono::hours(2));
    Passive_Income_Panel& panel = Back(run);
    EXPECT_EQ(Pending(panel), (Purse{4, 0, 4}));
    TapKing(run);
    ASSERT_TRUE(panel.IsShow());
    const auto row = [&](Passive_Income_Panel::Row r) { return panel.passive_Income_Items[r]->obj; };
    EXPECT_TRUE(row(Passive_Income_Panel::kFood)->activeInHierarchy());
    EXPECT_FALSE(row(Passive_Income_Panel::kWood)->activeSelf());
    ASSERT_TRUE(row(Passive_Income_Panel::kStone)->activeInHierarchy());
    const eng::Rect food = row(Passive_Income_Panel::kFood)->GetComponent<eng::UIRect>()->screenRect();
    const eng::Rect stone = row(Passive_Income_Panel::kStone)->GetComponent<eng::UIRect>()->screenRect();
    const float gap = food.y - stone.yMax();
    EXPECT_GE(gap, 0) << "the rows do not overlap";
    EXPECT_LT(gap, food.height / 2) << "the stone row stands right under the food row, not a row further down";
}

}  // namespace
