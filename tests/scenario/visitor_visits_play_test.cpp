// Every kind of visit in the real play scene: the visitor walks in from the edge of the discovered
// map to the King, its bubble shows its role's face and countdown, the countdown runs on game
// time, a tap on the face raises that visit's offer event, and the visitor leaves. Visits whose
// deciders come later are started at the entry points those deciders call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/save.h"
#include "game/foundation/stamina_list.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "support/visitor_bubble.h"

namespace {

using game::Base_Timer_Inventory;
using game::Deck_Data;
using game::King;
using game::Wandering_Worker;
using game::Wandering_Worker_Bubble;
using game::Worker;
using game::Worker_Group_Type;
using testing_support::BubbleOver;
using testing_support::Play_Run;
using A = Deck_Data::Deck_Action;
using Bubble = Wandering_Worker_Bubble;
using Step = Deck_Data::Data::Step;

// The test sends the visitor away for each value except ByItsCountdown; that one has to leave with
// no call from the test, within the final wait.
enum class Leaves { WhenSentAway, ByItsCountdown, VanishesWhenSentAway };

// One kind of visit as data. The test body is the same for all rows, and a null offer or countdown
// switches the matching check over or off.
struct Visit_Case {
    const char* name;
    // Starts the visit at the entry point its decider calls.
    std::function<void(Play_Run&)> start;
    Worker_Group_Type role;  // the visitor's class
    // Pointers to members, since the table is built before any bubble exists; the test applies
    // them to the bubble it finds over the visitor.
    eng::Ref<eng::Entity> Bubble::*face;
    eng::Ref<eng::Entity> Bubble::*tap;
    // Points at an event shared by all bubbles, so the test can listen without knowing which
    // bubble will be tapped.
    Bubble::OnTapEvent* offer;  // raised by the tap; none: the newcomer's hire offer
    // The visit's countdown in game seconds left, read from where the face keeps it.
    std::function<float(Play_Run&, Bubble&)> countdown;
    Leaves leaves;
};

// Googletest finds this by argument-dependent lookup and prints the row's name in messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const Visit_Case& c, std::ostream* os) { *os << c.name; }

// Sends the step to the spawner with the step's own class. The first flag is false, so he walks
// in; the instant-spawn test further down passes true.
void Spawn(eng::World& world, Step step) { Wandering_Worker::Of(world)->OnSpawnWanderingWorker(step, false, step.worker_Group_Type, false); }

// A missing timer reads as -1, so the check that the countdown is above 0 fails cleanly instead of
// following a null pointer.
float Left(Base_Timer_Inventory& list, const char* uid) {
    const Base_Timer_Inventory::Data* d = list.GetData(uid);
    return d ? d->timeLeft : -1;
}

class VisitorVisitsPlayTest : public ::testing::TestWithParam<Visit_Case> {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

// Takes one visit from its entry point to its end: spawn distance, arrival, bubble face,
// countdown, tap and departure. The order matters, because the bubble is only looked up after the
// offer event has reported the arrival, and the tap needs that bubble.
TEST_P(VisitorVisitsPlayTest, WalksInShowsItsOfferAndLeaves) {
    const Visit_Case& c = GetParam();
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    King& king = *King::Of(run.world());
    // Whoever the King creates for this visit.
    std::vector<eng::Ref<Worker>> bodies;
    // Listens before the visit starts, so the opening of the bubble can't be missed. Only walkers
    // of the row's class are kept, which leaves out bubbles opened for others.
    King::onOfferBubble.Add([&](eng::Vec3, const Step&, const King::Walkers& ws) {
        for (const eng::Ref<Worker>& w : ws)
            if (w && w->worker_Group_Type == c.role) bodies.push_back(w);
    });
    // Read before the visit starts, so the upper bound below rests on the map as it was when the
    // spawn point was chosen.
    const float farest = run.save().GetWorldData()->farestDistance;
    c.start(run);
    // The body stands where the spawner put it: find it by its class among the King's.
    Worker* visitor = nullptr;
    eng::Vec3 from;
    // The class alone isn't enough to pick him out: the callback is set on those who are walking
    // in. No time has been run since the start, so the position read here is still his spawn
    // point.
    for (Worker* w : run.driver.world().FindAll<Worker>())
        if (w->worker_Group_Type == c.role && w->wanderingWorkerCallback) {
            visitor = w;
            from = w->transform().position();
        }
    ASSERT_NE(visitor, nullptr) << "a visitor walks in";
    // Tells later whether he still exists; the raw pointer would look the same after he is
    // destroyed.
    eng::Ref<Worker> alive(visitor);
    // Height is dropped and the distance is taken from the world's origin, not from the King.
    const float fromCentre = eng::Vec3::Distance({from.x, 0, from.z}, {});
    EXPECT_GE(fromCentre, Wandering_Worker::kMinSpawnDistance - 0.01f) << "from the edge of the open map";
    // The upper bound is a square, not a circle: the larger of the two ground offsets is compared.
    // A farthest distance of 60 allows offsets up to 30, unless kNearSpawnHalfRange is larger and
    // takes over.
    const float half = std::max(farest * 0.5f, Wandering_Worker::kNearSpawnHalfRange);
    EXPECT_LE(std::max(std::abs(from.x), std::abs(from.z)), half + 0.01f);

    // He has 600 steps of 0.1, or 60 game seconds, to reach the King.
    for (int i = 0; i < 600 && bodies.empty(); ++i) run.driver.Seconds(0.1);
    ASSERT_FALSE(bodies.empty()) << "it reached the King and its bubble opened";
    EXPECT_EQ(bodies[0].get(), visitor);
    EXPECT_LT(eng::Vec3::Distance(visitor->transform().position(), king.transform().position()), 8) << "at the King";
    Bubble* bubble = BubbleOver(visitor);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsBubbleEnable());
    EXPECT_TRUE((bubble->*c.face)->activeSelf()) << "its role's face";
    if (c.countdown) {
        // Both readings go through the same function. If the first is 100, the second must lie
        // between 95.9 and 98.1 after 3 seconds; a timer standing still would read 100 and fail.
        const float before = c.countdown(run, *bubble);
        EXPECT_GT(before, 0);
        run.driver.Seconds(3);
        EXPECT_NEAR(c.countdown(run, *bubble), before - 3, 1.1) << "its countdown runs on game time";
    }

    int offers = 0, hires = 0;
    // Adds 1 only when the first walker named by the event is this visitor, so a tap that raises
    // the offer for someone else leaves the count at 0.
    if (c.offer) c.offer->Add([&](const Step&, const Bubble::Walkers& ws) { offers += !ws.empty() && ws[0] == visitor; });
    // Added for each row, but its count is only checked where the row has no offer event of its
    // own.
    Bubble::onNewWorkerTapEvent.Add([&](bool, const Step&, const Bubble::Walkers&) { ++hires; });
    ASSERT_TRUE(run.driver.TapObject(*(bubble->*c.tap)));
    if (c.offer) {
        EXPECT_EQ(offers, 1) << "the tap raises its offer";
    } else {
        EXPECT_EQ(hires, 1) << "the tap opens the hire offer";
    }

    // A visitor who leaves by his countdown must not be rejected here, or the test would no longer
    // show that the countdown sends him off.
    if (c.leaves != Leaves::ByItsCountdown) king.RejectWanderingWorker(nullptr, visitor);
    // Up to 120 game seconds. For the healer and the speed wise man this has to cover the rest of
    // the countdown as well as the walk off the map.
    for (int i = 0; i < 1200 && alive; ++i) run.driver.Seconds(0.1);
    EXPECT_FALSE(alive) << "it left";
    // Leaving out the first letter matches both "Error" and "error".
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

// A reference into the running game's save, so the countdown functions in the table read the
// current values each time they are called.
game::Save::Data& World(Play_Run& run) { return *run.save().GetWorldData(); }

// The explorer and the daily visitor have no countdown to read, so that check is skipped for them.
// The healer and the speed wise man are read from the bubble's own timer, the others from an
// inventory in the save.
INSTANTIATE_TEST_SUITE_P(
    Visits, VisitorVisitsPlayTest,
    ::testing::Values(
        Visit_Case{"explorer", [](Play_Run& run) { Spawn(run.world(), Step::Visit(A::Explore, Worker_Group_Type::Explorer, {}, 1)); },
                   Worker_Group_Type::Explorer, &Bubble::objNewWorkerNormalBubble, &Bubble::objNormalTapListener,
                   nullptr, nullptr, Leaves::WhenSentAway},
        Visit_Case{"offer_visitor",
                   [](Play_Run& run) { game::Deck_Step_Runner::Of(run.world())->DealOfferVisitor(); },
                   Worker_Group_Type::IAP, &Bubble::objNewWorkerIAPBubble, &Bubble::objIAPTapListener,
                   &Bubble::onNewWorkerIAPTapEvent,
                   [](Play_Run& run, Bubble&) { return Left(run.save().iap_Inventory, "IAP_001"); },
                   Leaves::WhenSentAway},
        Visit_Case{"merchant",
                   [](Play_Run& run) {
                       // The timeout handler is called directly with a hand-made "merchant"
                       // record, so no real countdown has to run out. Before that, IAP_001, the
                       // offer whose time the offer_visitor row reads, is marked as bought.
                       run.save().iap_Inventory.MarkAsBought("IAP_001");
                       Base_Timer_Inventory::Data ran;
                       ran.uid = "merchant";
                       game::Deck_Step_Runner::Of(run.world())->Merchant_Inventory_onTimeOut(ran);
                   },
                   Worker_Group_Type::Merchant, &Bubble::objMerchantBubble, &Bubble::objMerchantTapListener,
                   &Bubble::onMerchantTapEvent,
                   [](Play_Run& run, Bubble&) { return Left(World(run).merchant_Inventory, Bubble::kMerchantStay); },
                   Leaves::VanishesWhenSentAway},
        Visit_Case{"advice_wise_man", [](Play_Run& run) { Spawn(run.world(), Step::Visit(A::Wiseman, Worker_Group_Type::Wiseman)); },
                   Worker_Group_Type::Wiseman, &Bubble::objWisemanBubble, &Bubble::objWisemanTapListener,
                   &Bubble::onWisemanTapEvent,
                   [](Play_Run& run, Bubble&) { return Left(World(run).wiseman_Inventory, Bubble::kWisemanStay); },
                   Leaves::WhenSentAway},
        Visit_Case{"healer_wise_man",
                   [](Play_Run& run) { Spawn(run.world(), Step::Visit(A::Wiseman, Worker_Group_Type::Wiseman, "heal")); },
                   Worker_Group_Type::Wiseman, &Bubble::objWisemanHealBubble, &Bubble::objWisemanHealTapListener,
                   &Bubble::onWisemanHealTapEvent, [](Play_Run&, Bubble& b) { return b.m_SelfTimer(); },
                   Leaves::ByItsCountdown},
        Visit_Case{"speed_wise_man",
                   [](Play_Run& run) { Spawn(run.world(), Step::Visit(A::Wiseman, Worker_Group_Type::Wiseman, "speed")); },
                   Worker_Group_Type::Wiseman, &Bubble::objWisemanSpeedBubble, &Bubble::objWisemanSpeedTapListener,
                   &Bubble::onWisemanSpeedTapEvent, [](Play_Run&, Bubble& b) { return b.m_SelfTimer(); },
                   Leaves::ByItsCountdown},
        Visit_Case{"daily_visitor",
                   [](Play_Run& run) { Spawn(run.world(), Step::Visit(A::Dailyman, Worker_Group_Type::Dailyman, "daily", 1)); },
                   Worker_Group_Type::Dailyman, &Bubble::objDailymanBubble, &Bubble::objDailymanTapListener,
                   &Bubble::onDailymanTapEvent, nullptr, Leaves::WhenSentAway}),
    [](const auto& info) { return std::string(info.param.name); });

// Spawns twice with the instant flag set: first with slots free, then with all of them taken. The
// second visitor must still come, but from the map.
TEST(VisitorSpawnPlayTest, AnInstantSpawnWithEverySlotTakenWalksInFromTheMap) {
    testing_support::TempDataFolder folder;
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    King& king = *King::Of(run.world());
    Wandering_Worker& spawner = *Wandering_Worker::Of(king.world());
    // Looks at the list anew on each call, so it follows later arrivals, and gives null while the
    // list is empty.
    const auto newest = [&] {
        return king.newcomerWorkers.empty() ? nullptr : king.newcomerWorkers.back().get();
    };
    const Step offer = Step::Visit(A::NewWorker, Worker_Group_Type::Woodcutter, {}, 1);
    spawner.OnSpawnWanderingWorker(offer, true, Worker_Group_Type::Woodcutter, false);
    ASSERT_NE(newest(), nullptr);
    // No frame has run since the spawn, so this is where he was put and not a place he walked to.
    EXPECT_LT(eng::Vec3::Distance(newest()->transform().position(), king.transform().position()),
              Wandering_Worker::kInstantSlotsRange + 0.5f)
        << "appears on a slot by the King";
    ASSERT_NE(spawner.wandering_Worker_Instant_Spawn_Point, nullptr);
    // Each call takes one free slot, and null means none is left. The loop ends only because a
    // slot once handed out is not offered again.
    while (spawner.wandering_Worker_Instant_Spawn_Point->GetActionPosition()) {
    }
    // A different class from the first visitor, though the step is the same. Had no one come, the
    // newest would still be the Woodcutter, and the class check below would catch it.
    spawner.OnSpawnWanderingWorker(offer, true, Worker_Group_Type::Farmer, false);
    Worker* late = newest();
    ASSERT_NE(late, nullptr);
    ASSERT_EQ(late->worker_Group_Type, Worker_Group_Type::Farmer) << "still comes";
    const eng::Vec3 at = late->transform().position();
    EXPECT_GE(eng::Vec3::Distance({at.x, 0, at.z}, {}), Wandering_Worker::kMinSpawnDistance - 0.01f)
        << "from the random spawn point instead";
    eng::Ref<Worker> alive(late);
    bool arrived = false;
    King::onOfferBubble.Add([&](eng::Vec3, const Step&, const King::Walkers&) { arrived = true; });
    for (int i = 0; i < 600 && !arrived; ++i) run.driver.Seconds(0.1);
    EXPECT_TRUE(arrived) << "and walks to the King";
}

}  // namespace
