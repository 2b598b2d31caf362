// The finish-time estimate: one woodcutter's estimate against its measured finish on one tree,
// the guards of every division (a unit that cannot move or hit, a carry factor of 0, a target
// closer than the drop-off distance), and the panel's text and amounts.
#include "game/units/groups/work_eta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/support/request_panel_view.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/inventory.h"
#include "game/foundation/save.h"
#include "game/requests/request_panel.h"
#include "game/requests/worker_group_hover.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/resource_priority.h"
#include "game/units/groups/worker_group.h"
#include "game/units/beasts/beast.h"
#include "game/units/worker.h"
#include "tests/support/king_fixture.h"

using namespace game;
using T = Worker_Group_Type;

namespace {

class WorkEtaTest : public king_test::King_Fixture {
  protected:
    void SetUp() override {
        King_Fixture::SetUp();
        panel = &testing_support::AddRequestPanel(world(), [](Request_Panel& p, const auto& view) {
            p.txtFinishIn = {view.Text("Finish In")};
            p.txtTargetAmount = {view.Text("Target Amount")};
            p.txtRewardAmount = {view.Text("Reward Amount")};
            p.txtsRequestReward = {view.Text("Request Reward")};
        });
    }
    int FloorWood() { return data().inventory.GetOnTheFloorResourceType(Currency_Type::Wood); }
    float Carry() { return Tuning().workerCarrySpeedMultiplier; }
    float DropOff() { return design->game_Settings->dropOffDistance; }
    std::string FinishIn() const { return panel->txtFinishIn[0]->text; }
    Request_Panel* panel = nullptr;
};

// Measured from the order to the felled tree with every pickup on the floor. Each pickup is a
// full load: the stand-in group never sends a part load home, a real group does.
TEST_F(WorkEtaTest, OneWoodcutterOnOneTreeFinishesWithinAFifthOfTheEstimate) {
    Tuning().workerMaxInventoryMultiplierWoodcutter = 1;
    struct Case {
        const char* name;
        eng::Vec3 tree;
    };
    const Case cases[] = {
        {"near", {6, 0, 6}},
        {"far", {14, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object_Resources* tree = SpawnTree(c.tree);
        Worker& w = MakeWorker({0, 0, 0}, T::Woodcutter, &Group());
        driver->Frames(1);
        const float estimate =
            WorkETA::GetWorkerETA({tree}, {&w}, w.m_ObjectMovement()->m_Agent(), Carry(), DropOff());
        const int drop = WorkETA::GetDropAmount(&tree->entity());
        const int floorBefore = FloorWood();
        const double start = Now();
        w.m_ObjectCommand()->OrderToAction(tree, nullptr);
        ASSERT_TRUE(Until(
            [&] { return !tree->m_IsAlive() && w.IsOrderFinished() && FloorWood() - floorBefore >= drop; },
            300));
        const double measured = Now() - start;
        EXPECT_GT(estimate, 0);
        EXPECT_NEAR(estimate, measured, 0.2 * measured);
        world().Destroy(w.entity());
        driver->Frames(1);
    }
}

TEST_F(WorkEtaTest, EveryDivisionIsGuardedAndNoTimeIsNegative) {
    using Walks = WorkETA::Target_Walks;
    using Pace = WorkETA::Worker_Pace;
    struct Case {
        const char* name;
        Walks t;
        Pace w;
        float want;
    };
    const Case cases[] = {
        // 10/2 walk + 6/3 work + 1 loaded trip (8-2)/(2*0.5) = 5 + 2 + 6
        {"plain", {10, 8, 3, 6}, {2, 0.5f, 3, 4, 2}, 13},
        // two trips: loaded twice, one empty return between them: 5 + 2 + 2*6 + 3
        {"two trips", {10, 8, 3, 6}, {2, 0.5f, 3, 2, 2}, 22},
        // a capacity of 0 carries one item a trip: 5 + 2 + 3*6 + 2*3
        {"no capacity", {10, 8, 3, 6}, {2, 0.5f, 3, 0, 2}, 31},
        {"cannot move: only the work counts", {10, 8, 3, 6}, {0, 0.5f, 3, 4, 2}, 2},
        {"cannot hit: only the walks count", {10, 8, 3, 6}, {2, 0.5f, 0, 4, 2}, 11},
        {"carry factor 0: the loaded walk is not counted", {10, 8, 3, 6}, {2, 0, 3, 4, 2}, 7},
        {"nearer the King than the drop-off distance", {10, 1, 3, 6}, {2, 0.5f, 3, 4, 2}, 7},
        {"drops nothing: no trip", {10, 8, 0, 6}, {2, 0.5f, 3, 4, 2}, 7},
        {"negative hit points and path count 0", {-4, 8, 0, -6}, {2, 0.5f, 3, 4, 2}, 0},
        {"all zero", {}, {0, 0, 0, 0, 0}, 0},
        // three pickups of 1.5 s each on top of "plain"
        {"collecting", {10, 8, 3, 6}, {2, 0.5f, 3, 4, 2, 1.5f}, 17.5f},
        {"negative collecting counts 0", {10, 8, 3, 6}, {2, 0.5f, 3, 4, 2, -1}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float s = WorkETA::TargetSeconds(c.t, c.w);
        EXPECT_TRUE(std::isfinite(s));
        EXPECT_GE(s, 0);
        EXPECT_FLOAT_EQ(s, c.want);
    }
    EXPECT_EQ(WorkETA::Ratio(5, 0), 0);
    EXPECT_EQ(WorkETA::Ratio(5, -1), 0);
    // No agent or no worker: nothing to measure with.
    EXPECT_EQ(WorkETA::GetWorkerETA({nodes[0]}, {}, nullptr, 1, 0), 0);
}

TEST_F(WorkEtaTest, ThePanelShowsWholeMinutesAndItsSuffixes) {
    Worker_Group& g = MakeGroup(T::Woodcutter, 3);
    panel->request.worker_Group = &g;
    struct Case {
        const char* name;
        float minutes;
        bool healing;
        float move, attack;
        std::string want;
    };
    Stamina_List::Data tired;
    const Case cases[] = {
        {"below a minute", 0, false, 0, 0, "<color=#fb8a22>1</color> Minute"},
        {"one", 1, false, 0, 0, "<color=#fb8a22>1</color> Minutes"},
        {"two, tired", 2, false, 10, 20, "<color=#fb8a22>2</color> Minutes<color=#fb8a22> + 30%</color>"},
        {"half a percent", 2, false, 10, 2.5f,
         "<color=#fb8a22>2</color> Minutes<color=#fb8a22> + 12.5%</color>"},
        {"heal: the workers, never the penalty", 3, true, 10, 20,
         "<color=#fb8a22>3</color> Minutes<color=#fb8a22> x 3</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tired.moveSpeedPenalty = c.move;
        tired.attackSpeedPenalty = c.attack;
        g.staminaData = &tired;
        panel->request.isHealing = c.healing;
        panel->SetFinishIn(0, c.minutes);
        EXPECT_EQ(FinishIn(), c.want);
    }
}

// The whole estimate through the panel: the tree's drop as the reward, one target, and the
// game-speed factor halving the minutes; a factor of 0 (paused) shows the normal time.
TEST_F(WorkEtaTest, ThePanelsEstimateFollowsTheGameSpeedAndShowsTheAmounts) {
    Worker_Group& g = MakeGroup(T::Woodcutter, 1);
    driver->Frames(1);
    panel->request.worker_Group = &g;
    panel->quote.holdingResources = {nodes[0]};
    Worker* w = g.m_FirstWorkers();
    ASSERT_NE(w, nullptr);
    // Make the job take 150 s of hit points at the worker's rate.
    const float rate = WorkETA::PaceOf(*w, Carry(), DropOff()).rate;
    ASSERT_GT(rate, 0);
    nodes[0]->damage = 0;
    nodes[0]->maxHp = 150 * rate;
    const int drop = WorkETA::GetDropAmount(&nodes[0]->entity());
    struct Case {
        float speed;
        const char* minutes;
    };
    for (const Case& c : {Case{1, "2"}, Case{2, "1"}, Case{0, "2"}}) {
        SCOPED_TRACE(c.speed);
        Debugger::speedChange(c.speed);
        panel->OnSetFinishIn();
        EXPECT_EQ(FinishIn(), std::string("<color=#fb8a22>") + c.minutes + "</color> Minutes");
    }
    Debugger::speedChange(1);
    EXPECT_EQ(panel->txtTargetAmount[0]->text, "<size=75%>x</size>1");
    EXPECT_EQ(panel->txtRewardAmount[0]->text, "<size=75%>x</size>" + std::to_string(drop));
    // A builder's request rewards one building whatever the target drops.
    Worker_Group& b = MakeGroup(T::Builder, 1);
    panel->request.worker_Group = &b;
    panel->OnSetFinishIn();
    EXPECT_EQ(panel->txtRewardAmount[0]->text, "<size=75%>x</size>1");
}

// A builder's clearing goes on into the build of its site, whose timer is counted once; a builder
// blocked until it can pay is timed over the stumps its site still holds, and with none left it
// reads as one minute.
TEST_F(WorkEtaTest, ABuildersClearingIncludesTheBuildAndABlockedOneIsTimedOverItsStumps) {
    Worker_Group& b = MakeGroup(T::Builder, 1);
    driver->Frames(1);
    Object_Resources* stump = nodes[0];
    Object_Resources* site = nodes[1];
    stump->damage_cleaning = 0;
    ASSERT_GT(stump->m_MaxCleanHp(), 0);
    Building_Inventory::Data& record = data().building_Inventory.datas.emplace_back();
    record.uid = site->m_UID();

    panel->request = {};
    panel->request.worker_Group = &b;
    panel->request.isCleanUpStump = true;
    panel->quote = {};
    panel->quote.holdingResources = {stump};
    panel->quote.priorityResource = site;
    const auto secondsWithBuild = [&](float builtTimer) {
        data().building_Inventory.datas.back().builtTimer = builtTimer;
        panel->OnSetFinishIn();
        return panel->quote.seconds;
    };
    const float noBuild = secondsWithBuild(0);
    EXPECT_GT(noBuild, 0);
    EXPECT_NEAR(secondsWithBuild(600) - noBuild, 600, 0.01f);
    EXPECT_GE(panel->quote.minutes, 10);

    // Blocked: no targets chosen, the hint says it cannot be paid; its site keeps one stump.
    auto& land = world().CreateEntity("Need_More_Land").AddComponent<Need_More_Land>();
    land.needMoreLandRequestLists.push_back({b.m_FirstWorkers(), site});
    site->entity().AddComponent<Object_Resources_Clean_Detector>().stumps = {stump};
    Resource_Priority::isSorted.get() = true;
    panel->request = {};
    panel->request.worker_Group = &b;
    panel->request.hint = Worker_Group_Hover::kForceNotEnough;
    panel->quote = {};
    panel->OnSetFinishIn();
    EXPECT_GT(panel->quote.seconds, 0);
    EXPECT_EQ(panel->txtTargetAmount[0]->text, "<size=75%>x</size>1");
    EXPECT_EQ(panel->txtRewardAmount[0]->text, "<size=75%>x</size>1");
    stump->m_IsClean(true);
    panel->OnSetFinishIn();
    EXPECT_EQ(panel->quote.seconds, 0);
    EXPECT_EQ(FinishIn(), "<color=#fb8a22>1</color> Minute");
    Resource_Priority::isSorted.get() = false;
}

// A hunt counts each beast's loot and the hit points it has left: the reward is the beasts'
// drops, a wounded beast takes less time than a whole one, and the sentence names the beast.
TEST_F(WorkEtaTest, AHuntCountsEachBeastsDropAndHitPoints) {
    Worker_Group& g = MakeGroup(T::Hunter, 2);
    Beast& boar = MakeBeast({8, 0, 4});
    Beast& wolf = MakeBeast({-8, 0, 4}, "BEAST_WOLF");
    driver->Frames(1);
    boar.hp = boar.maxHp;
    wolf.hp = wolf.maxHp;
    EXPECT_EQ(WorkETA::GetDropAmount(&boar.entity()), boar.m_BeastData()->maxDrop);
    EXPECT_FLOAT_EQ(WorkETA::GetObjHp(&wolf.entity()), wolf.maxHp);
    EXPECT_EQ(WorkETA::GetTotalRewardAmount(Beast_List{&boar, &wolf}),
              boar.m_BeastData()->maxDrop + wolf.m_BeastData()->maxDrop);

    Worker* first = g.m_FirstWorkers();
    ASSERT_NE(first, nullptr);
    std::vector<Worker*> workers;
    for (std::size_t i = 0; i < g.workers.size(); ++i) workers.push_back(g.WorkerAt(i));
    eng::NavAgent* agent = first->m_ObjectMovement()->m_Agent();
    const float whole = WorkETA::GetHunterETA({&boar, &wolf}, workers, agent, Carry(), DropOff());
    // Hit points over the hunter's own attack damage: a pace of 0 would mean an endless hunt.
    EXPECT_GT(WorkETA::PaceOf(*first, Carry(), DropOff()).rate, 0);
    wolf.hp = 1;
    const float wounded = WorkETA::GetHunterETA({&boar, &wolf}, workers, agent, Carry(), DropOff());
    EXPECT_GT(wounded, 0);
    EXPECT_LT(wounded, whole);

    panel->request.worker_Group = &g;
    panel->quote.beasts = {&boar, &wolf};
    panel->OnSetFinishIn();
    EXPECT_EQ(panel->txtTargetAmount[0]->text, "<size=75%>x</size>2");
    const int reward = boar.m_BeastData()->maxDrop + wolf.m_BeastData()->maxDrop;
    EXPECT_EQ(panel->txtRewardAmount[0]->text, "<size=75%>x</size>" + std::to_string(reward));
    panel->SetTextRequestReward(false);
    const std::string& sentence = panel->txtsRequestReward[0]->text;
    EXPECT_NE(sentence.find("Hunt Boar to get <color=#FDA11C>" + std::to_string(reward)), std::string::npos)
        << sentence;
}

}  // namespace
