// The houses' healing queues: who is assigned, who walks in, the heal round and its end, the
// lines moving between houses, instant heals, time away and the waiting list.
#include "game/units/house_queue.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/play_scene_controller.h"
#include "game/requests/deck_queries.h"
#include "game/units/build_units.h"
#include "game/unit_framework/action_timer.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/worker_hurt.h"
#include "game/visitors/wiseman_healing_controller.h"
#include "game/world/building_built.h"
#include "game/world/site_objects.h"
#include "game/world/zone.h"
#include "tests/support/king_fixture.h"

namespace {

using game::House_Queue;
using game::Worker;

constexpr eng::Vec3 kHouseA{7, 0, 0};
constexpr eng::Vec3 kHouseB{-7, 0, 3};

class HouseQueue : public king_test::King_Fixture {
protected:
    void OnSceneBuilt() override {
        King_Fixture::OnSceneBuilt();
        game::RegisterUnitTemplates(world());
        eng::Entity& timers = world().CreateEntity("Action_Timer_Pooling");
        timers.AddComponent<game::Action_Timer_Pooling>().toParent = &timers;
        world().CreateEntity("Healing_No_House_Queue").AddComponent<game::Healing_No_House_Queue>();
        game::World_Layout layout;
        layout.sites = {Site("RES_House_A", kHouseA), Site("RES_House_B", kHouseB)};
        eng::Entity& root = world().CreateEntity("World");
        const auto sites = game::BuildSitesOfLayout(world(), root, layout, {});
        game::AttachHouseQueuesOfLayout(sites, layout);
        houses.clear();
        for (const auto& s : layout.sites)
            houses.push_back(world().FindEntity(s.uid)->GetComponent<game::Object_Resources>());
        game::World_Controller::onResourcesInit.Invoke();  // the sites set up as a world start does
        game::Zone::onInitPhase2.Invoke();
        Stamina().restTimeSmallHouseLv1 = 0.1f;  // a round of 6 s
        Stamina().restTimeFormula1 = 1;
        Stamina().restTimeFormula2 = 0;
        Stamina().healSpeed_House_Wood = 0;
        Stamina().maxHealPerRound_Base = 2;
        Stamina().houseMaxQueuing = 6;
        events.clear();
        Listen();
    }
    static game::Layout_Site Site(const std::string& uid, eng::Vec3 at) {
        game::Layout_Site s;
        s.uid = uid;
        s.name = uid;
        s.kind = game::Site_Kind::House;
        s.nodeTemplate = "House";
        s.position = at;
        s.detector.center = at;
        return s;
    }
    // A new scene on a new save, for the next case of a table.
    void Fresh() {
        save = std::make_shared<game::Save>(game::Save::Shipped());
        save->InitializeWorldData(0, 0);
        Reload();
    }
    game::Stamina_List& Stamina() { return design->game_Database->stamina_List; }
    House_Queue& Queue(int i) { return *House_Queue::Of(houses[static_cast<std::size_t>(i)]); }

    // Finishes house i through its construction countdown.
    void Build(int i) {
        game::Object_Resources* house = houses[static_cast<std::size_t>(i)];
        data().building_Inventory.StoreBuildingCost(house->m_UID(), "wood", 10, 1, 1);
        auto* built = house->entity().GetComponent<game::Building_Built>();
        built->SetupTimer(0.05f, 0.05f);
        built->StartTime(nullptr);
        ASSERT_TRUE(Until([&] { return !houses[static_cast<std::size_t>(i)]->m_IsAlive(); }, 2));
    }
    std::vector<Worker*> Workers(int n, bool hurt = true) {
        game::Worker_Group& g = MakeGroup(game::Worker_Group_Type::Woodcutter, n);
        std::vector<Worker*> out;
        for (const auto& m : g.workers) {
            auto* w = static_cast<Worker*>(m.get());
            if (hurt) Hurt(*w);
            out.push_back(w);
        }
        return out;
    }
    static void Hurt(Worker& w) {
        w.m_SaveData().isHurt = true;
        w.m_SaveData().healTimer = 0;
        w.m_WorkerHurt()->Initialize(true);
    }
    // Every house event, as "what@house", in the order raised.
    void Listen() {
        for (auto& stop : unlisten) stop();
        unlisten.clear();
        auto name = [this](const char* what) {
            return [this, what](House_Queue* q) { events.push_back(std::string(what) + (q == &Queue(0) ? "@A" : "@B")); };
        };
        for (auto* e : {&House_Queue::onAdd, &House_Queue::onAddForEmergency, &House_Queue::onQueueChangeStatic,
                        &House_Queue::onHouseEmpty, &House_Queue::onAddInitialize}) {
            const char* what = e == &House_Queue::onAdd                 ? "add"
                               : e == &House_Queue::onAddForEmergency   ? "emergency"
                               : e == &House_Queue::onQueueChangeStatic ? "static"
                               : e == &House_Queue::onHouseEmpty        ? "empty"
                                                                        : "init";
            const eng::EventToken token = e->Add(name(what));
            unlisten.push_back([e, token] { e->Remove(token); });
        }
        for (int i = 0; i < 2; ++i) Queue(i).onQueueChange.Add(name("change"));
    }
    std::vector<std::function<void()>> unlisten;
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    bool Inside(House_Queue& q, std::size_t n) { return Until([&] { return q.workersInHouse.size() >= n; }, 30); }

    std::vector<game::Object_Resources*> houses;
    std::vector<std::string> events;
};

// Assigning: the line's limit, skipped workers, and the events of an Add.
TEST_F(HouseQueue, AddAssignsUpToTheLineLimitAndSkipsWhoCannotCome) {
    struct Case {
        const char* name;
        int maxQueuing;
        int hurt, tired, healthy, elsewhere;  // workers offered, in this order
        int assigned;
        int adds;  // onAdd and onQueueChange each
    };
    const Case cases[] = {
        {"five to a line of three", 3, 5, 0, 0, 0, 3, 0},
        {"room left", 6, 2, 1, 0, 0, 3, 1},
        {"neither hurt nor tired", 6, 1, 0, 2, 0, 1, 1},
        {"already in another line", 6, 1, 0, 0, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Stamina().houseMaxQueuing = c.maxQueuing;
        std::vector<Worker*> offered;
        for (Worker* w : Workers(c.hurt)) offered.push_back(w);
        for (Worker* w : Workers(c.tired, false)) {
            w->m_SaveData().isTire = true;
            offered.push_back(w);
        }
        for (Worker* w : Workers(c.healthy, false)) offered.push_back(w);
        if (c.elsewhere > 0) {
            std::vector<Worker*> other = Workers(c.elsewhere);
            Queue(1).Add(other);
            offered.insert(offered.begin(), other.begin(), other.end());
        }
        events.clear();
        Queue(0).Add(offered);
        EXPECT_EQ(static_cast<int>(Queue(0).m_UsingWorkers().size()), c.assigned);
        EXPECT_EQ(Queue(0).m_QueuingWorker(), c.assigned);  // nobody inside yet
        EXPECT_TRUE(Queue(0).workersInHouse.empty());
        EXPECT_EQ(Count("add@A"), c.adds);
        EXPECT_EQ(Count("change@A"), c.adds);
        EXPECT_EQ(Count("emergency@A"), 1);
    }
}

// While as many houses have a healer present as a game allows, workers joining a line no longer
// put its house on the registry; once the healer is gone they do again.
TEST_F(HouseQueue, AtTheHealersLimitAJoinedLineIsNotRegistered) {
    auto& healers = world().CreateEntity("Healers").AddComponent<game::Wiseman_Healing_Controller>();
    game::House_Queue_Registry& registry = game::House_Queue_Registry::Of(world());
    const auto registered = [&](House_Queue& q) {
        return std::any_of(registry.houseQueues.begin(), registry.houseQueues.end(),
                           [&](const eng::Ref<House_Queue>& r) { return r.get() == &q; });
    };
    Stamina().maxWisemanPerGame = 1;
    Worker* healer = Workers(1, false).front();
    healers.datas.push_back({eng::Ref<House_Queue>(&Queue(0)), eng::Ref<Worker>(healer)});
    registry.houseQueues.clear();
    Queue(1).Add(Workers(1));
    EXPECT_EQ(Queue(1).m_UsingWorkers().size(), 1u) << "the line takes him all the same";
    EXPECT_FALSE(registered(Queue(1)));

    world().Destroy(healer->entity());
    driver->Frames(1);
    Queue(1).Add(Workers(1));
    EXPECT_TRUE(registered(Queue(1)));
}

// The third worker of a two-bed house with nobody inside waits three rounds.
TEST_F(HouseQueue, ThirdWorkerOfATwoBedHouseGetsAWaitEstimate) {
    const float round = Queue(0).GetMaxTimer();
    ASSERT_FLOAT_EQ(round, 6);
    std::vector<Worker*> w = Workers(3);
    w[2]->m_SaveData().healTimer = 0;
    Queue(0).Add(w);
    EXPECT_FLOAT_EQ(w[0]->m_SaveData().healTimer, round);
    EXPECT_FLOAT_EQ(w[1]->m_SaveData().healTimer, round);
    EXPECT_FLOAT_EQ(w[2]->m_SaveData().healTimer, 3 * round);
    // A stay begun before keeps its time.
    std::vector<Worker*> again = Workers(1);
    again[0]->m_SaveData().healTimer = 2.5f;
    Queue(0).Add(again);
    EXPECT_FLOAT_EQ(again[0]->m_SaveData().healTimer, 2.5f);
}

// Two beds and one hurt worker: the round starts once it is inside; a second worker assigned
// during the round joins it without restarting it and both leave together, healed once.
TEST_F(HouseQueue, AWorkerJoiningARunningRoundLeavesWithTheFirst) {
    Stamina().restTimeSmallHouseLv1 = 1;  // a round of 60 s, time for the second to walk in
    Build(0);
    events.clear();
    std::vector<Worker*> first = Workers(1);
    Queue(0).Add(first);
    ASSERT_TRUE(Until([&] { return Queue(0).isUsing; }, 30));
    EXPECT_EQ(Count("static@A"), 1);
    EXPECT_FLOAT_EQ(Queue(0).maxTimer, 60);
    driver->Frames(60);
    const float left = Queue(0).m_Timer();
    std::vector<Worker*> second = Workers(1);
    Queue(0).Add(second);
    ASSERT_TRUE(Inside(Queue(0), 2));
    ASSERT_TRUE(Until([&] { return Count("static@A") >= 2; }, 30));  // the newcomer joined
    EXPECT_LT(Queue(0).m_Timer(), left);  // not restarted
    EXPECT_TRUE(Queue(0).isUsing);
    ASSERT_TRUE(Until([&] { return !Queue(0).isUsing; }, 60));
    for (Worker* w : {first[0], second[0]}) {
        EXPECT_FALSE(w->m_SaveData().isHurt);
        EXPECT_FALSE(w->m_WorkerHurt()->IsHurted());
        EXPECT_FLOAT_EQ(w->m_SaveData().healTimer, 0);
    }
    EXPECT_TRUE(Queue(0).m_UsingWorkers().empty());
    EXPECT_TRUE(Queue(0).workersInHouse.empty());
    // One owner of the stay: nothing heals the worker a second time later on. Hurt again, it
    // stays hurt past the length of a stay of its own.
    Hurt(*first[0]);
    driver->Frames(60 * 10);
    EXPECT_TRUE(first[0]->m_SaveData().isHurt);
}

// The round's end: the next batch walks in while it is still hurt; an empty house says so
// before the line moves.
TEST_F(HouseQueue, RoundEndTakesTheNextBatchOrEmptiesTheHouse) {
    struct Case {
        const char* name;
        int workers;
        bool healNextElsewhere;  // the third is healed without the houses hearing it
        int insideAfter;         // the next round's batch
        bool empty;
    };
    const Case cases[] = {
        {"next batch", 3, false, 1, false},
        {"nobody left", 2, false, 0, true},
        {"next no longer hurt", 3, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Build(0);
        std::vector<Worker*> w = Workers(c.workers);
        Queue(0).Add(w);
        ASSERT_TRUE(Until([&] { return Queue(0).isUsing; }, 30));
        if (c.healNextElsewhere) {
            w[2]->m_SaveData().isHurt = false;
            w[2]->m_WorkerHurt()->isHurt = false;
        }
        events.clear();
        ASSERT_TRUE(Until([&] { return !events.empty(); }, 10));
        if (c.empty) {
            ASSERT_EQ(events.size(), 2u);
            EXPECT_EQ(events[0], "empty@A");
            EXPECT_EQ(events[1], "static@A");
            EXPECT_TRUE(Queue(0).m_UsingWorkers().empty());
        } else {
            EXPECT_EQ(events, std::vector<std::string>{"static@A"});
            EXPECT_TRUE(Inside(Queue(0), static_cast<std::size_t>(c.insideAfter)));
        }
    }
}

// Splitting a line: from the back, never a worker inside, 1 below four assigned, else half.
TEST_F(HouseQueue, SplitWorkersMovesFromTheBack) {
    struct Case {
        int assigned;
        int moved;
    };
    for (const Case& c : {Case{3, 1}, Case{9, 4}}) {
        SCOPED_TRACE(c.assigned);
        Fresh();
        Stamina().houseMaxQueuing = 12;
        Build(0);
        Build(1);
        std::vector<Worker*> w = Workers(c.assigned);
        Queue(0).Add(w);
        ASSERT_TRUE(Inside(Queue(0), 2));
        Queue(0).SplitWorkers(houses[1]);
        ASSERT_EQ(static_cast<int>(Queue(1).m_UsingWorkers().size()), c.moved);
        for (int i = 0; i < c.moved; ++i)  // the last ones, in the order they are taken
            EXPECT_EQ(Queue(1).m_UsingWorkers()[static_cast<std::size_t>(i)].get(), w[w.size() - 1 - i]);
        EXPECT_EQ(static_cast<int>(Queue(0).m_UsingWorkers().size()), c.assigned - c.moved);
        EXPECT_EQ(Queue(0).workersInHouse.size(), 2u);
    }
}

// A house emptied by its round takes part of the longest line elsewhere; so does a new house.
TEST_F(HouseQueue, AnEmptyOrNewHouseTakesPartOfTheLongestLine) {
    Build(0);
    std::vector<Worker*> w = Workers(5);
    Queue(0).Add(w);
    ASSERT_TRUE(Inside(Queue(0), 2));
    Build(1);  // finished: it announces itself and takes part of the line
    EXPECT_GT(Count("init@B"), 0);
    EXPECT_EQ(Queue(1).m_UsingWorkers().size(), 2u);  // 5 assigned: half
    EXPECT_EQ(Queue(0).m_UsingWorkers().size(), 3u);
}

// An instant heal with the line too: everybody inside whatever the cap, then the line from
// the back while the cap allows. Without the line: the round ends on the next frame.
TEST_F(HouseQueue, InstantHealHealsInsideThenTheLineUpToTheCap) {
    Stamina().wisemanHealerMaxHealCount = 3;
    Build(0);
    std::vector<Worker*> w = Workers(5);
    Queue(0).Add(w);
    ASSERT_TRUE(Until([&] { return Queue(0).isUsing; }, 30));
    int& healCount = game::House_Queue_Registry::Of(world()).healCount;
    healCount = 0;
    Queue(0).ForceHeal(true);
    // 2 inside (count 2), then one of the line (count 3): the last one.
    EXPECT_EQ(healCount, 3);
    for (int i : {0, 1, 4}) EXPECT_FALSE(w[static_cast<std::size_t>(i)]->m_SaveData().isHurt) << i;
    for (int i : {2, 3}) EXPECT_TRUE(w[static_cast<std::size_t>(i)]->m_SaveData().isHurt) << i;
    ASSERT_EQ(Queue(0).m_UsingWorkers().size(), 2u);
    EXPECT_FALSE(Queue(0).isUsing);
    EXPECT_FALSE(Queue(0).isInstaHeal);

    // In-house only: the round in progress ends on the next frame.
    ASSERT_TRUE(Until([&] { return Queue(0).isUsing; }, 30));
    Queue(0).ForceHeal(false);
    driver->Frames(1);
    EXPECT_FALSE(Queue(0).isUsing);
    EXPECT_FALSE(w[2]->m_SaveData().isHurt);
}

// Coming back to the running game after longer than the round: it ends on the next frame, with
// its heals and events; a start-up's catch-up (not a return of focus) leaves it.
TEST_F(HouseQueue, ReturningAfterTheRoundEndsItOnTheNextFrame) {
    Build(0);
    std::vector<Worker*> w = Workers(1);
    Queue(0).Add(w);
    ASSERT_TRUE(Until([&] { return Queue(0).isUsing; }, 30));
    const float left = Queue(0).m_Timer();
    game::Play_Scene_Controller::onTimePassed({.secondPassed = 100, .totalSecondPassedStack = 100});
    EXPECT_FLOAT_EQ(Queue(0).m_Timer(), left);
    events.clear();
    game::Play_Scene_Controller::onTimePassed({.secondPassed = 100, .totalSecondPassedStack = 100, .isFromFocus = true});
    EXPECT_TRUE(Queue(0).isUsing);
    driver->Frames(1);
    EXPECT_FALSE(Queue(0).isUsing);
    EXPECT_FALSE(w[0]->m_SaveData().isHurt);
    EXPECT_EQ(events, (std::vector<std::string>{"empty@A", "static@A"}));
}

// A house whose heal time is 0 still ends its round.
TEST_F(HouseQueue, ARoundOfNoLengthEnds) {
    Stamina().restTimeSmallHouseLv1 = 0;
    Build(0);
    std::vector<Worker*> w = Workers(1);
    Queue(0).Add(w);
    ASSERT_TRUE(Until([&] { return !w[0]->m_SaveData().isHurt; }, 30));
    EXPECT_TRUE(Queue(0).m_UsingWorkers().empty());
}

TEST(HouseQueueText, CountdownKeepsItsHours) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {75, "1<size=65%>m</size> <size=75%>15</size><size=65%>s</size>"},
        {40, "40<size=65%>s</size>"},
        {3700, "1<size=65%>h</size> 1<size=65%>m</size> <size=75%>40</size><size=65%>s</size>"},
        {-3, "0<size=65%>s</size>"},
    };
    for (const Case& c : cases) EXPECT_EQ(House_Queue::CountdownText(c.seconds), c.text) << c.seconds;
}

// The round's countdown over the house reads the whole seconds left at every frame, and a label
// written over within a second reads the countdown again at the next frame.
TEST_F(HouseQueue, TheCountdownLabelKeepsToTheSecondsLeft) {
    Stamina().restTimeSmallHouseLv1 = 1;  // a round of 60 s
    Build(0);
    std::vector<Worker*> w = Workers(1);
    Queue(0).Add(w);
    ASSERT_TRUE(Until([&] { return Queue(0).isUsing; }, 30));
    game::Action_Timer* label = Queue(0).action_Timer.get();
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->txt);
    auto expectCountdown = [&](const char* when) {
        const std::string text = House_Queue::CountdownText(Queue(0).m_Timer());
        EXPECT_EQ(label->text, text) << when;
        EXPECT_EQ(label->txt->text, text) << when;
        EXPECT_TRUE(label->isNotUsingDot) << when;
    };
    for (int frames : {1, 1, 20, 45, 61}) {
        driver->Frames(frames);
        expectCountdown("played on");
    }
    label->SetText("Building", false);
    driver->Frames(1);
    expectCountdown("its text written over");
    label->txt->text = "Building";
    driver->Frames(1);
    expectCountdown("its label written over");
}

// Bed markers: one per bed, one taken per assigned worker, and a house with fewer markers than
// beds shows what it has.
TEST_F(HouseQueue, BedMarkersShowWhatTheHouseHas) {
    Build(0);
    House_Queue& q = Queue(0);
    ASSERT_GE(q.objZzBox.size(), 2u);
    q.objZzBox.resize(1);
    q.objZzBoxUsing.resize(1);
    std::vector<Worker*> w = Workers(2);
    q.Add(w);
    ASSERT_TRUE(Until([&] { return q.isUsing; }, 30));
    EXPECT_TRUE(q.objZzBox[0]->activeSelf());
    EXPECT_TRUE(q.objZzBoxUsing[0]->activeSelf());
}

// Workers no house could take sleep until a line moves; then they go in while it has room.
TEST_F(HouseQueue, WaitingWorkersMoveIntoAHouseWhoseLineMoves) {
    Stamina().houseMaxQueuing = 2;
    Build(0);
    auto* waiting = game::Healing_No_House_Queue::Of(world());
    std::vector<Worker*> w = Workers(4);
    for (Worker* x : w) waiting->AddWaiting(x);
    waiting->AddWaiting(w[0]);
    ASSERT_EQ(waiting->m_WorkersWaitForHouse().size(), 4u);
    EXPECT_TRUE(waiting->IsWorkerWaiting(w[3]));
    EXPECT_TRUE(w[0]->m_IsSleepable());
    Queue(0).SendQueueChangeStaticEvent();
    EXPECT_EQ(Queue(0).m_UsingWorkers().size(), 2u);
    EXPECT_EQ(waiting->m_WorkersWaitForHouse().size(), 2u);
    EXPECT_FALSE(waiting->IsWorkerWaiting(w[0]));
    EXPECT_FALSE(w[0]->m_IsSleepable());  // a house's line holds it
}

// Workers who found no house at all are taken in by the first house built.
TEST_F(HouseQueue, TheFirstHouseBuiltTakesTheWaitingWorkersIn) {
    auto* waiting = game::Healing_No_House_Queue::Of(world());
    std::vector<Worker*> w = Workers(2);
    for (Worker* x : w) waiting->AddWaiting(x);
    Build(0);
    EXPECT_EQ(Queue(0).m_UsingWorkers().size(), 2u);
    EXPECT_TRUE(waiting->m_WorkersWaitForHouse().empty());
    ASSERT_TRUE(Until([&] { return Queue(0).isUsing; }, 30));
}

}  // namespace

namespace {

// The King's house finder reads the real lines: a full line is not offered, the emptiest comes
// first, and a house with a birth in it or anyone queued is not free for a birth.
TEST_F(HouseQueue, TheKingOffersTheEmptiestHouseWhoseLineIsNotFull) {
    using Size = game::Object_Resources_Data::ObjectSize;
    Stamina().houseMaxQueuing = 2;
    game::King& king = *theKing;
    EXPECT_EQ(king.GetNearestHouse({}, {}, false, false, Size::Small), nullptr);  // none built
    Build(0);
    Build(1);
    Queue(0).Add(Workers(1));
    EXPECT_EQ(king.GetNearestHouse({}, {}, false, false, Size::Small), houses[1]);  // the emptier
    EXPECT_EQ(king.GetNearestHouse({houses[1]}, {}, false, false, Size::Small), houses[0]);
    EXPECT_EQ(king.GetNearestHouse({}, {}, true, false, Size::Small), houses[1]);  // nobody queued
    Queue(1).Add(Workers(2));  // B's line is full
    EXPECT_EQ(king.GetNearestHouse({}, {}, false, false, Size::Small), houses[0]);
    EXPECT_EQ(king.GetNearestHouse({}, {}, true, false, Size::Small), nullptr);
    EXPECT_TRUE(king.IsHadAvailableHouse(false, false, Size::Small));
    EXPECT_FALSE(king.IsHadAvailableHouse(true, false, Size::Small));
    game::Worker_Group& mothers = MakeGroup(game::Worker_Group_Type::Farmer, 1);
    static_cast<Worker*>(mothers.workers[0].get())->m_SaveData().isPregnant = true;
    EXPECT_FALSE(king.IsHadAvailablePregnant(mothers));
    Queue(0).Add(Workers(1));  // A's line is full too
    EXPECT_EQ(king.GetNearestHouse({}, {}, false, false, Size::Small), nullptr);
    game::Deck_Queries deck(world());
    EXPECT_FALSE(deck.IsHadAvailableHouse(false));
}

}  // namespace
