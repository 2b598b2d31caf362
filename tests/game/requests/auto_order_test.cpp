// Automatic ordering: a showing bubble queues itself after one second of game time, the queue
// taps one bubble a tick, oldest first, as an automatic tap, holds back while the panel is open
// and for two ticks after it closes, and is emptied while the switch is off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/debugger.h"
#include "game/foundation/stamina_list.h"
#include "game/requests/auto_order.h"
#include "game/requests/auto_order_list.h"
#include "game/requests/build_requests.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_quote.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "tests/support/unit_fixture.h"
#include "tests/support/group_bubble.h"

using namespace game;
using T = Worker_Group_Type;

namespace {

class AutoOrderTest : public testing_support::Unit_Fixture {
protected:
    void SetUp() override {
        Unit_Fixture::SetUp();
        Tuning().isAutomaticOrder = true;
        list = &world().CreateEntity("Auto_Order_List").AddComponent<Auto_Order_List>();
        Worker_Group_Hover::onTapToOrder.Add([this](bool isAuto, Worker_Group* g, Worker_Group_Hover*, const Request&) {
            if (isAuto) taps.push_back({g, Now()});
        });
        Auto_Order::onNeedAutoOrder.Add([this](Auto_Order*) { queuedAt.push_back(Now()); });
    }
    Worker_Group& MakeGroup() {
        Worker_Group& g = CreateWorkerGroupObject(world());
        g.worker_Group_Type = T::Woodcutter;
        Worker& w = MakeWorker({2, 0, 2}, T::Woodcutter, &g);
        w.m_SaveData().uid = "WORKER_" + std::to_string(++made);
        g.AddWorkerToGroup(w);
        g.king_Idle_Positions = &world().CreateEntity("Fixed").AddComponent<King_Idle_Positions>();
        return g;
    }
    void Deal(Worker_Group& g) {
        Request d;
        d.worker_Group = &g;
        d.step.worker_Group_Type = g.worker_Group_Type;
        testing_support::BubbleOf(g)->Deal(d);  // as the deck hands it over
    }

    struct Tap {
        Worker_Group* group;
        double at;
    };
    Auto_Order_List* list = nullptr;
    std::vector<Tap> taps;
    std::vector<double> queuedAt;
    int made = 0;
};

TEST_F(AutoOrderTest, ThreeShowingBubblesAreTappedOnThreeTicksOldestFirst) {
    Worker_Group& a = MakeGroup();
    Worker_Group& b = MakeGroup();
    Worker_Group& c = MakeGroup();
    Deal(a);
    driver->Seconds(0.2);
    Deal(b);
    Deal(c);
    driver->Seconds(5);
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps[0].group, &a);
    EXPECT_EQ(taps[1].group, &b);
    EXPECT_EQ(taps[2].group, &c);
    EXPECT_NEAR(taps[1].at - taps[0].at, 1, 0.05);
    EXPECT_NEAR(taps[2].at - taps[1].at, 1, 0.05);
    EXPECT_TRUE(list->auto_Orders.empty());
    for (Worker_Group* g : {&a, &b, &c}) EXPECT_FALSE(testing_support::BubbleOf(*g)->IsBubbleEnable());
}

TEST_F(AutoOrderTest, ABubbleShownTwiceBeforeItsWaitEndsIsQueuedOnceASecondAfterTheSecondShowing) {
    Worker_Group& a = MakeGroup();
    Deal(a);
    driver->Seconds(0.5);
    const double second = Now();
    Deal(a);
    driver->Seconds(1.5);
    ASSERT_EQ(queuedAt.size(), 1u);
    EXPECT_NEAR(queuedAt[0] - second, 1, 0.05);
}

TEST_F(AutoOrderTest, WhileThePanelIsOpenTheQueueWaitsAndTapsOnTheThirdTickAfterItCloses) {
    Worker_Group& a = MakeGroup();
    Request_Panel::onPanelActive.Invoke(true);
    Deal(a);
    driver->Seconds(6);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(list->auto_Orders.size(), 1u);
    Request_Panel::onPanelActive.Invoke(false);
    const double closed = Now();
    driver->Seconds(4);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_GT(taps[0].at - closed, 2);
    EXPECT_LE(taps[0].at - closed, 3.05);
}

TEST_F(AutoOrderTest, SwitchedOffTheQueueEmptiesAndWaitsQueueNothing) {
    Worker_Group& a = MakeGroup();
    Worker_Group& b = MakeGroup();
    Request_Panel::onPanelActive.Invoke(true);  // holds the queue while both join it
    Deal(a);
    Deal(b);
    driver->Seconds(1.5);
    ASSERT_EQ(list->auto_Orders.size(), 2u);
    Tuning().isAutomaticOrder = false;
    driver->Seconds(1.1);
    EXPECT_TRUE(list->auto_Orders.empty());
    Request_Panel::onPanelActive.Invoke(false);
    testing_support::BubbleOf(b)->TurnOffHover();
    Deal(a);
    driver->Seconds(5);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(queuedAt.size(), 2u);

    // Switching it on in the debug panel queues the bubbles that show, a second later.
    Tuning().isAutomaticOrder = true;
    Debugger::onAutoOrder.Invoke(true);
    driver->Seconds(4);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].group, &a);
}

// A newcomer bubble's automatic tap happens only while a newcomer waits at the King.
TEST_F(AutoOrderTest, ANewcomerBubbleIsTappedOnlyWhileANewcomerWaitsAtTheKing) {
    King& theKing = king->AddComponent<King>();
    auto& served = world().CreateEntity("Newcomer Bubble").AddComponent<Auto_Order>();
    eng::Event<> shown;
    int tapped = 0;
    served.ServeNewWorker(shown, [] { return true; }, [&] { ++tapped; });
    served.Tap();
    EXPECT_EQ(tapped, 0) << "no newcomer waits";
    Worker& newcomer = MakeWorker({3, 0, 0}, T::Woodcutter, nullptr);
    theKing.newcomerWorkers.emplace_back(&newcomer);
    served.Tap();
    EXPECT_EQ(tapped, 1);
}

}  // namespace

// The automatic decision on a quote: what storage covers or what is free is taken, and an action
// of a group whose tier forces rest is declined unless tired groups may work; a heal, a rest or a
// birth is never held back by tiredness, and a request without a group is never tired.
TEST_F(AutoOrderTest, AQuoteIsTakenWhenCoveredOrFreeAndAnActionNotWhileItsGroupMustRest) {
    Worker_Group& g = MakeGroup();
    Stamina_List::Data restTier;
    restTier.isRequestForceRest = true;
    Stamina_List tiredMayWork;
    tiredMayWork.isZeroStaminaWorkable = true;
    struct Case {
        const char* name;
        bool covered, free, withGroup, mustRest, heal, birth, tiredMayWork;
        bool accepts;
    };
    const Case cases[] = {
        {"covered action", true, false, true, false, false, false, false, true},
        {"uncovered action", false, false, true, false, false, false, false, false},
        {"free action storage cannot pay", false, true, true, false, false, false, false, true},
        {"covered action of a group that must rest", true, false, true, true, false, false, false, false},
        {"the same when tired groups may work", true, false, true, true, false, false, true, true},
        {"covered heal of a group that must rest", true, false, true, true, true, false, false, true},
        {"uncovered heal", false, false, true, false, true, false, false, false},
        {"free birth", false, true, true, true, false, true, false, true},
        {"covered newcomer", true, false, false, false, false, false, false, true},
        {"uncovered newcomer", false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request request;
        if (c.withGroup) request.worker_Group = &g;
        request.isHealing = c.heal;
        request.isGaveABirth = c.birth;
        g.staminaData = c.mustRest ? &restTier : nullptr;
        Request_Quote quote;
        quote.isCostEnough = c.covered;
        quote.isFree = c.free;
        EXPECT_EQ(Auto_Order::Accepts(request, quote, c.tiredMayWork ? &tiredMayWork : nullptr), c.accepts);
    }
    g.staminaData = nullptr;
}
