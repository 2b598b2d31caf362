// The explorer in the real play scene: granted by a bought pack, or hired as the visitor the
// unlocked feature brings; a tap on a treasure hole opens its request, accepting pays and sends
// it, it walks there and digs the hole open under a bar of its progress; the explorer and the open
// hole come back at the next start; a tap while no explorer is free tells the player so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/fade_animation.h"
#include "game/requests/request_panel.h"
#include "game/unit_framework/action_timer.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Request_Panel;
using game::Worker;
using testing_support::Play_Run;

constexpr double kDigWithin = 240;  // game seconds from the accept to the open hole

// Both pointers are followed unchecked, so call this only after UntilReady has succeeded and the
// scene has its King.
game::King_Explorer_Worker_Holder& Holder(eng::World& world) { return *game::King::Of(world)->king_Explorer_Worker_Holder; }

// The treasure hole nearest the King.
game::Object_Resources* NearestHole(Play_Run& run) {
    // Stays null when the world has no treasure hole, which is why callers assert on the result
    // before using it.
    game::Object_Resources* best = nullptr;
    float bestDistance = 0;
    const eng::Vec3 king = game::King::Of(run.world())->transform().position();
    for (game::Treasure_Hole* hole : run.driver.world().FindAll<game::Treasure_Hole>()) {
        // Relies on each Treasure_Hole sharing its entity with an Object_Resources; the node is
        // used on the next line without a null check.
        auto* node = hole->entity().GetComponent<game::Object_Resources>();
        const float d = eng::Vec3::Distance(node->transform().position(), king);
        // The comma keeps both assignments under the one if. The starting distance of 0 is never
        // compared, because a null best takes the first hole outright; on a tie the earlier hole
        // stays.
        if (!best || d < bestDistance) best = node, bestDistance = d;
    }
    return best;
}

// The touch target is the hole's child named "Tap", not the hole's own entity, so a hole must have
// that child.
eng::Entity& TapOf(game::Object_Resources& hole) { return hole.transform().Find("Tap")->entity(); }

// The camera over the hole, then a tap on it.
void TapHole(Play_Run& run, game::Object_Resources& hole) {
    // The camera jumps at once instead of gliding, and two frames pass so that the tap is aimed
    // with the new view. The two frames after the tap let the game answer it before the caller
    // looks at the panel. A failed ASSERT here leaves only this helper; the test itself runs on to
    // its own check that the panel shows.
    game::Camera_Lerp_To_Target::Of(run.world())->ForceSetPositionTo(hole.transform().position());
    run.driver.Frames(2);
    ASSERT_TRUE(run.driver.TapObject(TapOf(hole)));
    run.driver.Frames(2);
}

// Reads the stock in the save's world data, the same inventory the tests fill, so a payment shows
// up here directly.
int Food(Play_Run& run) { return run.save().GetWorldData()->inventory.GetStorageAmount(Currency_Type::Food); }

class ExplorerPlayTest : public ::testing::Test {
protected:
    // A fixture member outlives every Play_Run made in a test body, so two runs in one test share
    // this folder and the second loads what the first saved.
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    // An empty list means that no accepted request was announced.
    std::vector<std::string> explored;  // one entry per onExplore: its target count

    // After the run is made: a new run starts the game's statics afresh.
    void Listen() {
        // The handler writes into this fixture, so it must not fire after the test has ended. A
        // test that makes a second run would have to call Listen again to hear that one.
        Request_Panel::onExplore.Add([this](Worker*, const game::Resource_List& targets) {
            explored.push_back(std::to_string(targets.size()));
        });
    }
};

// Plays twice on one data folder. The inner block destroys the first run before the second is
// made, so the second has to get its explorer and its open hole from the saved files.
TEST_F(ExplorerPlayTest, AGrantedExplorerDigsATreasureHoleOpenAndBothComeBackAtTheNextStart) {
    // Kept outside the block because the first run's pointers die with its world; the key is what
    // finds the same hole again.
    std::string holeKey;
    {
        Play_Run run;
        Listen();
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        ASSERT_TRUE(Holder(run.world()).workers.empty()) << "a new world has no explorer";
        // The grant has to show in three places that must agree: the holder's live worker, the
        // save's explorer count and the saved worker record that the next start rebuilds it from.
        game::King_Explorer_Worker_Holder::OfKing(run.world())->GrantBoughtExplorer();
        ASSERT_EQ(Holder(run.world()).workers.size(), 1u);
        Worker* explorer = Holder(run.world()).workers.front().get();
        ASSERT_TRUE(explorer->IsExplorerInUse());
        EXPECT_TRUE(explorer->m_WorkerExplorer()->isBought);
        EXPECT_EQ(run.save().explorerCount, 1);
        game::Save_Data& world = *run.save().GetWorldData();
        ASSERT_EQ(world.explorerWorkers.GetWorkerCountWithExtra(), 1);
        EXPECT_EQ(world.explorerWorkers.datas[0].uid, "WORKER_0") << "the first record's count text is 0";
        EXPECT_EQ(Holder(run.world()).GetIdleExplorer(), explorer);

        // Enough for the price of 30, so the panel offers its payable button and not the "not
        // enough" one.
        world.inventory.StoreResourcesInStorage(100, Currency_Type::Food);
        run.driver.Seconds(1);
        game::Object_Resources* hole = NearestHole(run);
        ASSERT_NE(hole, nullptr) << "the world's treasure holes are nodes";
        ASSERT_TRUE(hole->m_IsAlive());
        ASSERT_TRUE(hole->HasTreasureHole());
        holeKey = hole->m_UID();
        // Food and order number are read before the tap and later checked as differences (30 less,
        // 1 more), so the test does not depend on what the world starts with.
        const int food = Food(run);
        const int order = run.save().requestOrder;
        TapHole(run, *hole);

        Request_Panel* panel = Request_Panel::Of(run.world());
        ASSERT_TRUE(panel->IsShow()) << "the tap opens the explorer's request";
        EXPECT_TRUE(panel->explorer.root->activeSelf());
        EXPECT_TRUE(panel->request.isTreasureHole);
        ASSERT_EQ(panel->quote.holdingResources.size(), 1u);
        EXPECT_EQ(panel->quote.holdingResources[0].get(), hole);
        ASSERT_EQ(panel->quote.costs.size(), 1u);
        EXPECT_EQ(panel->quote.costs[0].item, "food");
        EXPECT_EQ(panel->quote.costs[0].quantity, 30);
        EXPECT_EQ(panel->txtsRequestReward[0]->text,
                  "Explore the <color=#FDA11C>Hole</color> to find <color=#646349>Treasure!</color>");
        ASSERT_TRUE(panel->explorer.objYesEnough->activeSelf());
        ASSERT_TRUE(run.driver.TapUI(panel->explorer.btnYes->entity()));
        run.driver.Frames(2);
        EXPECT_EQ(Food(run), food - 30) << "accepting pays the explorer's price";
        EXPECT_EQ(run.save().requestOrder, order + 1);
        ASSERT_EQ(explored, std::vector<std::string>{"1"});
        EXPECT_TRUE(explorer->m_WorkerExplorer()->isWorking);
        EXPECT_EQ(Holder(run.world()).GetIdleExplorer(), nullptr) << "a working explorer is not free";
        EXPECT_NE(world.save_Work_Lists.Find(holeKey), nullptr) << "the job is kept while it runs";

        // Taken just after the accept, to compare with where the explorer stands once the hole is
        // open.
        const eng::Vec3 start = explorer->transform().position();
        // Each hit of the dig shows how far it has come.
        std::vector<float> fills;
        // Samples every half second, at most 480 times, and stops as soon as the hole is open.
        for (double t = 0; t < kDigWithin && hole->m_IsAlive(); t += 0.5) {
            run.driver.Seconds(0.5);
            eng::Entity* bar = hole->m_ObjActionTimer();
            // No sample is taken while the explorer is still walking and no bar shows, nor when
            // the hole opened during this very step.
            if (!hole->m_IsAlive() || !bar || !bar->activeSelf()) continue;
            auto* timer = bar->GetComponent<game::Action_Timer>();
            ASSERT_NE(timer, nullptr);
            EXPECT_EQ(timer->text, "Retriving");
            fills.push_back(timer->imgFillAmount->fillAmount());
            // The bar must match the damage share: 25 damage on a maximum of 100 would have to
            // show 0.25.
            EXPECT_NEAR(fills.back(), hole->m_Damage() / hole->m_MaxHp(), 1e-4);
        }
        ASSERT_FALSE(hole->m_IsAlive()) << "dug open within " << kDigWithin << " s";
        ASSERT_FALSE(fills.empty()) << "the dig showed its bar";
        // Equal neighbours pass, as two samples may fall between the same two hits; only a bar
        // that moves back fails.
        EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
        EXPECT_FALSE(hole->IsActionTimerShown()) << "the bar goes with the finished dig";
        auto* fade = hole->entity().GetComponent<game::Fade_Animation>();
        ASSERT_NE(fade, nullptr);
        EXPECT_TRUE(fade->isFadeOut) << "the dug hole fades away";
        EXPECT_GT(eng::Vec3::Distance(start, hole->transform().position()),
                  eng::Vec3::Distance(explorer->transform().position(), hole->transform().position()))
            << "it walked there";
        EXPECT_EQ(hole->spriteRenderer->sprite->name, "treasure_hole_dug");
        // The hole opens before the explorer's job is wound up, so its freedom and the removed job
        // record are checked a second later.
        run.driver.Seconds(1);
        EXPECT_FALSE(explorer->m_WorkerExplorer()->isWorking);
        EXPECT_EQ(Holder(run.world()).GetIdleExplorer(), explorer) << "free again once the hole is open";
        EXPECT_EQ(world.save_Work_Lists.Find(holeKey), nullptr) << "a finished job is not replayed later";
        run.driver.Quit();
        run.driver.Frames(1);
    }
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    ASSERT_EQ(Holder(run.world()).workers.size(), 1u) << "the kept explorer is re-created, and no visitor comes";
    Worker* explorer = Holder(run.world()).workers.front().get();
    EXPECT_TRUE(explorer->m_WorkerExplorer()->isBought);
    EXPECT_EQ(explorer->m_SaveData().uid, "WORKER_0");
    EXPECT_EQ(Holder(run.world()).GetIdleExplorer(), explorer);
    game::Object_Resources* hole = nullptr;
    // Searched by key, not by NearestHole, so the check does not depend on where the King stands
    // after loading.
    for (game::Treasure_Hole* h : run.driver.world().FindAll<game::Treasure_Hole>())
        if (auto* n = h->entity().GetComponent<game::Object_Resources>(); n->m_UID() == holeKey) hole = n;
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->m_IsAlive()) << "the open hole stays open";
}

TEST_F(ExplorerPlayTest, TheUnlockedFeatureBringsTheVisitorWhoIsHiredThroughItsBubble) {
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        // The visitor is expected when a world becomes ready, so the unlock is put into the save
        // by one run and takes effect in the next.
        run.save().unlockedFeatures.push_back("explorer");
        run.driver.Quit();
        run.driver.Frames(1);
    }
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    ASSERT_EQ(Holder(run.world()).workers.size(), 1u) << "the visitor comes at world-ready";
    Worker* visitor = Holder(run.world()).workers.front().get();
    EXPECT_FALSE(visitor->m_WorkerExplorer()->isBought);
    EXPECT_EQ(Holder(run.world()).GetIdleExplorer(), nullptr) << "a visitor takes no job";
    // Covers the hire price of 20 and leaves the 80 checked below.
    run.save().gem = 100;
    game::Wandering_Worker_Bubble* bubble = nullptr;
    // The visitor has to walk up first, so the pool is polled for up to 120 game seconds. Entries
    // may be empty, switched off or another worker's; only an enabled bubble whose first worker is
    // this visitor counts.
    for (double t = 0; t < 120 && !bubble; t += 0.5) {
        run.driver.Seconds(0.5);
        for (const eng::Ref<eng::Entity>& e : game::Wandering_Worker_Bubble_Pooling::Of(run.world())->inUsed)
            if (auto* b = e ? e->GetComponent<game::Wandering_Worker_Bubble>() : nullptr;
                b && b->IsBubbleEnable() && b->m_FirstWorker() == visitor)
                bubble = b;
    }
    ASSERT_NE(bubble, nullptr) << "its offer bubble shows once it stands near the King";
    // Calls the bubble's button handler directly, so this step does not test whether the bubble
    // can be hit on screen.
    bubble->OnNewWorkerBtnTap(false);
    run.driver.Frames(2);
    Request_Panel* panel = Request_Panel::Of(run.world());
    ASSERT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->newWorker.root->activeSelf());
    ASSERT_EQ(panel->quote.costs.size(), 1u);
    EXPECT_EQ(panel->quote.costs[0].item, "gem");
    EXPECT_EQ(panel->quote.costs[0].quantity, 20) << "the hire price, not a newcomer's";
    // Counted before the hire, since the King may already have groups of other workers.
    const int groups = static_cast<int>(game::King::Of(run.world())->m_worker_Groups().size());
    ASSERT_TRUE(run.driver.TapUI(panel->newWorker.btnYes->entity()));
    run.driver.Frames(2);
    EXPECT_EQ(run.save().gem, 80);
    EXPECT_TRUE(visitor->m_WorkerExplorer()->isBought);
    EXPECT_EQ(run.save().explorerCount, 1);
    EXPECT_EQ(run.save().explorerTutorial, 2);
    EXPECT_EQ(run.save().GetWorldData()->explorerWorkers.GetWorkerCountWithExtra(), 1);
    EXPECT_EQ(static_cast<int>(game::King::Of(run.world())->m_worker_Groups().size()), groups) << "an explorer joins no group";
    EXPECT_EQ(Holder(run.world()).GetIdleExplorer(), visitor);
}

TEST_F(ExplorerPlayTest, ATapWhileNoExplorerIsFreeOpensARequestThatCannotBeAcceptedAndSaysWhy) {
    Play_Run run;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    // Food is plentiful on purpose: with the price covered, the missing explorer is the only
    // reason left for the refusal.
    run.save().GetWorldData()->inventory.StoreResourcesInStorage(100, Currency_Type::Food);
    game::Object_Resources* hole = NearestHole(run);
    ASSERT_NE(hole, nullptr);
    const int food = Food(run);
    TapHole(run, *hole);
    Request_Panel* panel = Request_Panel::Of(run.world());
    ASSERT_TRUE(panel->IsShow()) << "the request opens with its hint";
    EXPECT_EQ(panel->request.hint, "Explorer not available!");
    EXPECT_TRUE(panel->workers.empty());
    EXPECT_TRUE(panel->explorer.objYesNotEnough->activeSelf());
    EXPECT_FALSE(panel->explorer.objYesFree->activeSelf()) << "a job without an explorer is never free";
    ASSERT_TRUE(run.driver.TapUI(panel->explorer.btnYesNotEnough->entity()));
    run.driver.Frames(2);
    // The toast's wording differs from the panel's hint by one word, "is"; they are two separate
    // texts, so changing one leaves the other's check as it was.
    EXPECT_EQ(game::Not_Enough_Cost::Of(run.world())->txtDescription->text, "Explorer is not available!");
    run.driver.Seconds(1);
    EXPECT_FALSE(panel->IsShow()) << "declined";
    EXPECT_EQ(Food(run), food) << "nothing paid";
    // Together with the unchanged food this shows that the tap took the refusing path and never
    // raised onExplore; it means something only because Listen was called above.
    EXPECT_TRUE(explored.empty());
    EXPECT_TRUE(hole->m_IsAlive());
}

}  // namespace
