/*
 * Follows a construction from the accepted request to the finished building. A request stores a
 * row in the building inventory and hands the time to Building_Built; StartTime begins the
 * countdown, frames lower it and save it to the row, and at the end the site stops being alive and
 * onBuilt is raised once. Time spent away is taken off either in the saved rows, before a restart
 * sets up the timer, or through the time-passed call when focus returns. The last two tests
 * exercise the build order's steps on their own.
 */
#include "game/world/building_built.h"

#include "game/foundation/decoration_list.h"
#include "game/world/map_feedback.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/game/world/world_fixture.h"

namespace game::testing_world {
namespace {

class Construction : public WorldFixture {
protected:
    // Both point at the site made last, so a further Make also redirects Order and Row to the new
    // site.
    Fake_Site_Node* node = nullptr;
    Building_Built* built = nullptr;
    int builtEvents = 0;
    int kingTaps = 0;

    void SetUp() override {
        WorldFixture::SetUp();
        Make(Object_Resources_Data::BuildingsType::Building);
        Building_Built::onBuilt.Add([this] { ++builtEvents; });
        Map_Feedback::playKingTap = [this] { ++kingTaps; };
    }
    void Make(Object_Resources_Data::BuildingsType type, const std::string& uid = "RES_3_0_5") {
        auto& e = d.world().CreateEntity("site " + uid);
        node = &e.AddComponent<Fake_Site_Node>();
        node->uid = uid;
        node->data.buildingsType = type;
        built = &e.AddComponent<Building_Built>();
    }
    // The request panel's accept: a row, then the timer.
    void Order(float time) {
        World().building_Inventory.StoreBuildingCost(node->uid, "wood", 10, time, 1);
        built->SetupTimer(time, time);
    }
    // Valid only once a row has been stored for the current site's uid.
    Building_Inventory::Data& Row() { return *World().building_Inventory.GetData(node->uid); }
};

TEST_F(Construction, CountsDownSavesEachFrameAndCompletesOnce) {
    Order(2);
    built->StartTime(nullptr);
    d.Seconds(1);
    EXPECT_NEAR(Row().builtTimer, 1, 0.05);
    // Had it restarted, the bar would be empty here instead of half full, and the 1.1 seconds
    // below would leave 0.9 to go.
    built->StartTime(nullptr);  // a second builder does not restart it
    node->Gathering(0, nullptr);
    EXPECT_TRUE(node->barShown);
    EXPECT_EQ(node->barText, "Building");
    EXPECT_NEAR(node->barFill, 0.5, 0.05);
    d.Seconds(1.1);
    EXPECT_FALSE(node->m_IsAlive());
    EXPECT_EQ(builtEvents, 1);
    EXPECT_FLOAT_EQ(Row().builtTimer, 0);
    EXPECT_FALSE(node->barShown);
    EXPECT_EQ(save->m_FirstHouseBuiltUID(), node->uid);
}

TEST_F(Construction, FirstHouseIsKeptWhenOneIsRecorded) {
    // Recorded before the building completes, so completion finds a first house and must leave it
    // alone.
    save->m_FirstHouseBuiltUID("RES_FREE");
    Order(0.1f);
    built->StartTime(nullptr);
    d.Seconds(0.5);
    EXPECT_EQ(save->m_FirstHouseBuiltUID(), "RES_FREE");
}

// Each row is stored with a full time of 100, then its remainder is overwritten. 100 - 30 leaves
// 70, while 5 - 500 stops at 0 rather than going negative.
TEST_F(Construction, ReturningStartLowersSavedTimersWithFloorZero) {
    struct Case { float left; float away; float expected; };
    for (const Case c : {Case{100, 30, 70}, Case{100, 100, 0}, Case{5, 500, 0}, Case{0, 50, 0}}) {
        Building_Inventory rows;
        rows.StoreBuildingCost("a", "wood", 1, 100, 1);
        rows.StoreBuiltTimer("a", c.left);
        rows.TimePass(c.away);
        EXPECT_FLOAT_EQ(rows.GetData("a")->builtTimer, c.expected) << c.left << " - " << c.away;
    }
}

// 2 of 60 seconds are left, so 2.2 seconds finish the building; counting from the full time would
// leave it standing.
TEST_F(Construction, RestartResumesTheSavedRemainderNotTheFullTime) {
    World().building_Inventory.StoreBuildingCost(node->uid, "wood", 10, 60, 1);
    World().building_Inventory.StoreBuiltTimer(node->uid, 2);
    // The re-accepted request passes the saved remainder and the row's full time.
    built->SetupTimer(Row().builtTimer, Row().timeCost);
    built->StartTime(nullptr);
    d.Seconds(2.2);
    EXPECT_FALSE(node->m_IsAlive());
}

// 60 - 600 is floored at 0 in the row. Setting up a timer of 0 does not complete the site;
// StartTime does, within the call and without a frame.
TEST_F(Construction, TimeRunOutWhileAwayCompletesOnTheFirstBuilderAction) {
    Order(60);
    World().building_Inventory.TimePass(600);
    built->SetupTimer(Row().builtTimer, Row().timeCost);
    EXPECT_TRUE(node->m_IsAlive());
    built->StartTime(nullptr);
    EXPECT_FALSE(node->m_IsAlive());
    EXPECT_EQ(builtEvents, 1);
}

TEST_F(Construction, ReturnOfFocusLeavesATenthOfASecondAndCompletesByFrames) {
    Order(50);
    built->StartTime(nullptr);
    d.Frames(2);
    built->Play_Scene_Controller_onTimePassed(20, true);
    // 50 - 20 = 30, less the two frames already counted, which the tolerance covers.
    EXPECT_NEAR(built->m_BuiltTimer(), 30, 0.1);
    built->Play_Scene_Controller_onTimePassed(500, false);  // start-up call is ignored
    EXPECT_NEAR(built->m_BuiltTimer(), 30, 0.1);
    built->Play_Scene_Controller_onTimePassed(500, true);
    // Unlike the saved rows' floor of 0, the floor here is 0.1, so the site is still alive after
    // the call and the normal countdown completes it, raising the event once.
    EXPECT_FLOAT_EQ(built->m_BuiltTimer(), 0.1f);
    EXPECT_TRUE(node->m_IsAlive());
    d.Seconds(0.2);
    EXPECT_FALSE(node->m_IsAlive());
    EXPECT_EQ(builtEvents, 1);
}

// The countdown has not begun, so the time away is taken from the saved row. Starting from the 50
// seconds given at setup would leave nearly all of them after the 0.2 below.
TEST_F(Construction, ReturnOfFocusLowersASavedTimerThatHasNotStarted) {
    Order(50);
    built->Play_Scene_Controller_onTimePassed(500, true);
    EXPECT_FLOAT_EQ(Row().builtTimer, 0.1f);
    built->StartTime(nullptr);  // the saved timer wins over the full length
    d.Seconds(0.2);
    EXPECT_FALSE(node->m_IsAlive());
}

TEST_F(Construction, FinishedDecorationPaysItsBonusGems) {
    struct Case { int bonusGem; bool hasRow; Object_Resources_Data::ObjectSize size; int gems; };
    using S = Object_Resources_Data::ObjectSize;
    // A positive bonus is paid as it stands. 0, or no row at all, falls back to the size: 1 gem
    // for small, 2 for medium or large. A negative bonus pays nothing and plays no king tap.
    const Case cases[] = {{5, true, S::Small, 5}, {0, true, S::Small, 1}, {0, true, S::Medium, 2},
                          {0, false, S::Large, 2}, {-1, true, S::Small, 0}};
    int i = 0;
    for (const Case& c : cases) {
        // Cleared each round, or the case without a row would find the one left by the case
        // before.
        db->decoration_List.datas.clear();
        if (c.hasRow) {
            Decoration_List::Data row;
            row.uid = "deco";
            row.bonusGem = c.bonusGem;
            db->decoration_List.datas.push_back(row);
        }
        // A new uid per case keeps its saved row apart from those of the finished sites. Gems and
        // taps add up over the cases, so the checks below compare differences.
        Make(Object_Resources_Data::BuildingsType::Decoration, "RES_D" + std::to_string(i++));
        node->data.uid = "deco";
        node->data.objectSize = c.size;
        const int gemsBefore = World().inventory.GetStorageAmount(Currency_Type::Gem);
        const int tapsBefore = kingTaps;
        Order(0.05f);
        built->StartTime(nullptr);
        d.Seconds(0.2);
        ASSERT_FALSE(node->m_IsAlive());
        EXPECT_EQ(World().inventory.GetStorageAmount(Currency_Type::Gem) - gemsBefore, c.gems) << c.bonusGem;
        EXPECT_EQ(kingTaps - tapsBefore, c.gems > 0 ? 1 : 0);
    }
}

// The current index of an empty order is -1, and each call that takes an index has to ignore it
// without growing the list.
TEST_F(Construction, EmptyBuildOrderNeverIndexesBeforeItsStart) {
    Build_Order_Inventory order;
    EXPECT_TRUE(order.IsAllOrderBuilt());
    EXPECT_EQ(order.GetCurrentBuildOrderIndex(), -1);
    order.Mark(order.GetCurrentBuildOrderIndex());
    order.Built(order.GetCurrentBuildOrderIndex());
    order.UnmarkAsBuilt(-1);
    EXPECT_TRUE(order.datas.empty());
    EXPECT_FALSE(order.IsBuilt(-1));
}

// The current index is the lowest step not built: 2 after steps 0 and 1, back to 1 when step 1 is
// handed out again. With all three built it stays on the last index, 2, and does not run past the
// end.
TEST_F(Construction, BuildOrderStepsAndReservations) {
    Build_Order_Inventory order;
    order.datas.resize(3);
    order.Mark(0);
    EXPECT_TRUE(order.IsMarked(0));
    order.Built(0);
    order.Built(1);
    EXPECT_EQ(order.GetCurrentBuildOrderIndex(), 2);
    order.UnmarkAsBuilt(1);
    EXPECT_EQ(order.GetCurrentBuildOrderIndex(), 1);
    order.UnmarkAsMark(0);
    EXPECT_FALSE(order.IsMarked(0));
    order.Built(1);
    order.Built(2);
    EXPECT_TRUE(order.IsAllOrderBuilt());
    EXPECT_EQ(order.GetCurrentBuildOrderIndex(), 2);
}

}  // namespace
}  // namespace game::testing_world
