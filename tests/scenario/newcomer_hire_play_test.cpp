// A brand-new game in the real play scene: the first newcomers' offer bubble shows over them at
// the King, a tap on it (or automatic ordering) opens the hire, and accepting it hires the
// hunter into a group, paid in food; the harvester stays for the next hire, and the hired group
// is dealt its first request soon after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/requests/request_panel.h"
#include "game/requests/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Request_Panel;
using game::Wandering_Worker_Bubble;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr double kFirstRequestWithin = 20;  // game seconds after the hire

class NewcomerHirePlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    std::vector<std::string> events;

    void Listen() {
        Wandering_Worker_Bubble::onRequestBubbleShow.Add(
            [this](const std::string& type, const std::string& kind, int, int) { events.push_back("show " + type + " " + kind); });
        Wandering_Worker_Bubble::onRequestBubbleTap.Add(
            [this](const std::string& type, const std::string&, int, int) { events.push_back("tap " + type); });
        Wandering_Worker_Bubble::onNewWorkerTapEvent.Add(
            [this](bool isAuto, const game::Deck_Data::Data::Step&, const game::King::Walkers&) {
                events.push_back(isAuto ? "open(auto)" : "open");
            });
        Request_Panel::onRequestPanelAccept.Add(
            [this](const std::string& type, const std::string&, int, int) { events.push_back("accept " + type); });
    }

    static Wandering_Worker_Bubble* ShownBubble() {
        auto* pool = game::Wandering_Worker_Bubble_Pooling::Get();
        if (!pool) return nullptr;
        for (const eng::Ref<eng::Entity>& e : pool->inUsed)
            if (auto* b = e ? e->GetComponent<Wandering_Worker_Bubble>() : nullptr; b && b->IsBubbleEnable()) return b;
        return nullptr;
    }

    static void TapButton(Play_Run& run, const eng::Entity& button) {
        const eng::UIRect* rect = button.GetComponent<eng::UIRect>();
        ASSERT_NE(rect, nullptr);
        const eng::Rect r = rect->screenRect();
        run.driver.Tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    // After the hire: the hunter is in a group, the harvester still waits, food paid; the group
    // is dealt a request within the limit.
    void ExpectHiredAndDealt(Play_Run& run, int foodBefore, int price, int orderBefore) {
        game::King* king = game::King::Get();
        game::Save_Data& world = *run.save().GetWorldData();
        EXPECT_EQ(world.save_Workers.GetWorkerCount(), 1);
        ASSERT_EQ(king->newcomerWorkers.size(), 1u);
        EXPECT_EQ(king->newcomerWorkers[0]->worker_Group_Type, Worker_Group_Type::Harvester);
        EXPECT_EQ(world.inventory.GetStorageAmount(game::Currency_Type::Food), std::max(0, foodBefore - price));
        EXPECT_EQ(run.save().requestOrder, orderBefore + 1);
        game::Worker_Group* group = nullptr;
        for (const auto& g : game::King::m_worker_Groups())
            if (auto* wg = dynamic_cast<game::Worker_Group*>(g.get()); wg && wg->worker_Group_Type == Worker_Group_Type::Hunter)
                group = wg;
        ASSERT_NE(group, nullptr);
        auto* hover = group->entity().GetComponent<game::Worker_Group_Hover>();
        ASSERT_NE(hover, nullptr);
        bool dealt = false;
        for (double t = 0; t < kFirstRequestWithin && !dealt; t += 0.1) {
            run.driver.Seconds(0.1);
            dealt = hover->IsBubbleEnable() || group->isUsingRequestPanel || !group->m_IsJobDone();
        }
        EXPECT_TRUE(dealt) << "the hired hunters are dealt a request within " << kFirstRequestWithin << " s";
    }

    static int Price(const Request_Panel& p) { return p.costs.empty() ? 0 : p.costs.front().quantity; }
};

TEST_F(NewcomerHirePlayTest, ThePlayerTapsTheBubbleAndHiresTheHunter) {
    Play_Run run;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    Wandering_Worker_Bubble* bubble = ShownBubble();
    ASSERT_NE(bubble, nullptr) << "the first newcomers' bubble shows";
    game::Worker* first = bubble->m_FirstWorker();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(bubble->objBubble->transform().position().z, first->transform().position().z + 1) << "over the heads";
    EXPECT_EQ(events.front(), "show Hunter hire");
    const int food = run.save().GetWorldData()->inventory.GetStorageAmount(game::Currency_Type::Food);
    const int order = run.save().requestOrder;
    ASSERT_TRUE(run.driver.TapObject(*bubble->objNormalTapListener));
    run.driver.Frames(2);
    Request_Panel* panel = Request_Panel::Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->objNewWorkerPanel->activeSelf());
    EXPECT_FALSE(bubble->IsBubbleEnable()) << "the tapped bubble went back to its pool";
    ASSERT_EQ(panel->allWanderingWorker.size(), 1u) << "a first world offers the hunter alone first";
    EXPECT_EQ(panel->allWanderingWorker[0]->worker_Group_Type, Worker_Group_Type::Hunter);
    EXPECT_EQ(panel->selectNewWorkerIndex, 0);
    // The first hires cost nothing in the design tables; any price is in food.
    if (!panel->costs.empty()) {
        EXPECT_EQ(panel->costs.front().item, "food");
    }
    const int price = Price(*panel);
    const bool isFree = panel->objNewWorkerYesFree->activeSelf();
    ASSERT_TRUE(isFree || panel->objNewWorkerYesEnough->activeSelf()) << "a fresh village can pay its first hire";
    TapButton(run, (isFree ? panel->btnNewWorkerYesFree : panel->btnNewWorkerYes)->entity());
    run.driver.Seconds(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_NE(std::find(events.begin(), events.end(), "accept Hunter"), events.end());
    ExpectHiredAndDealt(run, food, price, order);
}

TEST_F(NewcomerHirePlayTest, AutomaticOrderingHiresTheHunterByItself) {
    Play_Run run;
    run.session->design->game_Settings->gameSettingData.isAutomaticOrder = true;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    const int food = run.save().GetWorldData()->inventory.GetStorageAmount(game::Currency_Type::Food);
    const int order = run.save().requestOrder;
    for (int i = 0; i < 100 && run.save().requestOrder == order; ++i) run.driver.Seconds(0.1);
    EXPECT_NE(std::find(events.begin(), events.end(), "open(auto)"), events.end());
    Request_Panel* panel = Request_Panel::Get();
    ASSERT_NE(panel, nullptr);
    ExpectHiredAndDealt(run, food, Price(*panel), order);
}

// The first tutorial's newcomer cannot be refused by the player; a village at capacity refuses
// the hire before taking its price, and the newcomers stay to ask again.
TEST_F(NewcomerHirePlayTest, AHireAtCapacityIsRefusedBeforePayment) {
    Play_Run run;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    Wandering_Worker_Bubble* bubble = ShownBubble();
    ASSERT_NE(bubble, nullptr);
    game::King* king = game::King::Get();
    ASSERT_TRUE(run.driver.TapObject(*bubble->objNormalTapListener));
    run.driver.Frames(2);
    Request_Panel* panel = Request_Panel::Get();
    ASSERT_TRUE(panel->IsShow());
    // The village fills up while the offer is open.
    auto& settings = run.session->design->game_Settings->gameSettingData;
    settings.isUsingWorkerCapacity = true;
    settings.maxWorkerInitial = 0;
    king->ResetMaxWorkersCalculateStatus();
    const int food = run.save().GetWorldData()->inventory.GetStorageAmount(game::Currency_Type::Food);
    const int order = run.save().requestOrder;
    panel->OnNewWorkerYesBtnTap();
    run.driver.Seconds(1);
    EXPECT_EQ(run.save().GetWorldData()->inventory.GetStorageAmount(game::Currency_Type::Food), food);
    EXPECT_EQ(run.save().GetWorldData()->save_Workers.GetWorkerCount(), 0);
    EXPECT_EQ(run.save().requestOrder, order);
    EXPECT_EQ(king->newcomerWorkers.size(), 2u) << "both newcomers stay near the King";
    EXPECT_FALSE(panel->IsShow());
}

}  // namespace
