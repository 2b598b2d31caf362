// A worker's injury: the blows and the knock-out, a stay in a house on game time (and resumed from
// a saved timer after a reload), the heal and the walk back, the tired tint, the tick, and the
// worker restored knocked out.
#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/color_by_code.h"
#include "game/foundation/debugger.h"
#include "game/presentation/fade_animation.h"
#include "game/unit_framework/action_timer.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/units/beasts/hunter.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/king_idle_positions.h"
#include "game/units/stamina.h"
#include "game/units/temporary_group.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker_tick.h"
#include "game/world/map_feedback.h"
#include "game/world/red_sprite.h"
#include "game/world/site_objects.h"
#include "game/world/world_layout.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

// The group the worker works for, recording what the injury asks of it.
class Recording_Group : public Worker_Group {
public:
    int separations = 0;
    // The count leaves out calls made while a worker is being initialized, so it shows how often a
    // knock-out asked for the split. The base version is not called: in these tests the worker
    // stays in its group after the request.
    void SeperateWorker(bool isFromInitialize) override {
        if (!isFromInitialize) ++separations;
    }
};

// Scene shared by the injury tests: one real small house to rest in, one idle place with a single
// slot to walk back to, and a roster the helpers fill. A hired worker's state lives in two copies,
// the roster row reached through Record and the worker's own saveData, and tests check whichever
// one the step should have written.
class WorkerHurtTest : public Unit_Fixture {
protected:
    static constexpr eng::Vec3 kHousePlace{6, 0, 6};
    static constexpr eng::Vec3 kSlotPlace{-3, 0, 3};

    void OnSceneBuilt() override {
        Unit_Fixture::OnSceneBuilt();
        RegisterUnitTemplates(world());
        // The label a resting worker shows comes from this pool and goes back to it when the stay
        // ends, so the pool has to exist before a stay is started.
        eng::Entity& timers = world().CreateEntity("Action_Timer_Pooling");
        timers.AddComponent<Action_Timer_Pooling>().toParent = &timers;
        // Links Map_Feedback to the tick on the worker. The last test calls
        // Map_Feedback::WorkerTick and relies on this link having been made here.
        Worker_Tick::ConnectMapFeedback();
        World_Layout layout;
        Layout_Site site;
        site.uid = "RES_Builder_6_0_6";
        site.name = "house_0";
        site.kind = Site_Kind::House;
        site.nodeTemplate = "House";
        site.position = kHousePlace;
        site.detector = {kHousePlace, 1};
        layout.sites.push_back(site);
        eng::Entity& root = world().CreateEntity("World_0");
        // The house is built from a layout the way the world's own sites are, then found by the
        // site's uid. Its rest time therefore comes from the design database, which some tests
        // change before a stay begins.
        BuildSitesOfLayout(world(), root, layout, {});
        house = world().FindEntity(site.uid)->GetComponent<Object_Resources>();
        eng::Entity& placeObj = world().CreateEntity("place");
        place = &placeObj.AddComponent<King_Idle_Positions>();
        // With just one slot in the place, a worker that walks back has a single possible goal,
        // and the tests can measure its distance to kSlotPlace.
        eng::Entity& slot = world().CreateEntity("Position #0", &placeObj.transform());
        slot.transform().SetPosition(kSlotPlace);
        place->actionPositions.emplace_back(&slot);
        place->Init();
    }
    Recording_Group& NewGroup() {
        auto& g = world().CreateEntity("Group").AddComponent<Recording_Group>();
        g.worker_Group_Type = Worker_Group_Type::Woodcutter;
        // The healed worker's way back leads to this place; a group made without it would give the
        // walk no slot to aim for.
        g.m_KingIdlePositions(place);
        return g;
    }
    // A hired worker of g with a roster record.
    Worker& Hired(Worker_Group& g, const std::string& uid) {
        Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &g);
        // The row is filled through a reference into the roster and then copied into the worker,
        // so later changes to one copy do not show in the other. Callers go through Record rather
        // than keep the reference, because another hire may move the rows.
        Save_Workers::Data& r = data().save_Workers.datas.emplace_back();
        r.uid = uid;
        r.colorCode = "3366CC";
        w.saveData = r;
        w.colorCode = r.colorCode;
        g.AddWorkerToGroup(w);
        return w;
    }
    Worker& KnockedOut(Worker_Group& g, const std::string& uid) {
        Worker& w = Hired(g, uid);
        // One blow worth the whole maxHp takes a fresh worker straight to zero, and the null first
        // argument means nobody in particular struck it.
        Hurt(w).TakeDamage(nullptr, Hurt(w).maxHp);
        return w;
    }
    // Every worker onHealed names, from now on.
    std::vector<Worker*>& HealedLog() {
        // The handler is added anew at each call, so call this once per test; a second call would
        // log each heal twice.
        Worker_Hurt::onHealed.Add([this](Worker* x) { healed.push_back(x); });
        return healed;
    }
    // Looks the row up afresh each time. The uid must be in the roster, since the result is
    // dereferenced without a check.
    Save_Workers::Data& Record(const std::string& uid) { return *data().save_Workers.Find(uid); }
    static Worker_Hurt& Hurt(Worker& w) { return *w.m_WorkerHurt(); }
    static Red_Sprite& Tint(Worker& w) { return *w.entity().GetComponent<Red_Sprite>(); }
    static Worker_HP_HUD& Bar(Worker& w) { return *w.entity().GetComponent<Worker_HP_HUD>(); }
    static bool BarShown(Worker& w) { return Bar(w).objHpHUD->activeSelf(); }

    Object_Resources* house = nullptr;
    King_Idle_Positions* place = nullptr;
    // Stays empty until HealedLog is called, because nothing else subscribes the list to onHealed.
    std::vector<Worker*> healed;
};

TEST_F(WorkerHurtTest, TwoBlowsCallForHelpTheThirdKnocksOutStopsTheWorkSplitsOffAndSaves) {
    Recording_Group& g = NewGroup();
    Worker& w = Hired(g, "WORKER_4");
    driver->Frames(2);
    EXPECT_EQ(w.spriteRenderer->color, Tint(w).normalColor);
    EXPECT_FALSE(BarShown(w));
    w.m_ObjectCommand()->OrderToAction(nodes[0], nullptr);
    // The worker must really be striking the node before it is hurt; otherwise the later checks
    // for an idle state and an unchanged node would prove nothing about stopping the work.
    ASSERT_TRUE(Until([&] { return w.m_ObjectState().m_State() == Object_State::State::Action; }, 10));

    std::vector<Worker_Hurt*> calls;
    Worker_Hurt::onCallForHelp.Add([&](Worker_Hurt* h) { calls.push_back(h); });
    // A worker has three points, so blows of one leave 2/3 and then 1/3 of the bar, and the third
    // blow is the knock-out.
    const float fills[] = {2.f / 3, 1.f / 3};
    for (float fill : fills) {
        Hurt(w).TakeDamage(nullptr, 1);
        EXPECT_TRUE(BarShown(w));
        EXPECT_FLOAT_EQ(Bar(w).imgHpFill->fillAmount(), fill);
        EXPECT_FALSE(Hurt(w).IsHurted());
    }
    // An assert rather than an expect, because the next line indexes the second call.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], &Hurt(w));
    EXPECT_EQ(g.separations, 0);

    Hurt(w).TakeDamage(nullptr, 1);
    EXPECT_EQ(calls.size(), 2u);  // no call for help from the ground
    EXPECT_TRUE(Hurt(w).IsHurted());
    EXPECT_EQ(Hurt(w).m_Hp(), 0);
    EXPECT_FALSE(BarShown(w));
    EXPECT_EQ(w.spriteRenderer->color, Tint(w).redColor);
    EXPECT_EQ(w.m_ObjectState().m_State(), Object_State::State::Idle);
    EXPECT_EQ(w.m_ObjectCommand()->m_TargetResource(), nullptr);
    EXPECT_EQ(g.separations, 1);
    EXPECT_TRUE(Record("WORKER_4").isHurt);
    EXPECT_EQ(Record("WORKER_4").healTimer, 0);
    EXPECT_TRUE(w.saveData.isHurt);
    // Measured after the knock-out, so blows struck while the worker was still up do not count;
    // three more seconds must then add nothing.
    const float damage = nodes[0]->m_Damage();
    driver->Seconds(3);
    EXPECT_EQ(nodes[0]->m_Damage(), damage);  // it strikes no more

    // A blow on the ground knocks it out again, and its group is asked again.
    Hurt(w).TakeDamage(nullptr, 1);
    EXPECT_EQ(Hurt(w).m_Hp(), 0);
    EXPECT_EQ(g.separations, 2);
}

TEST_F(WorkerHurtTest, AWorkerWithNoUidUpdatesNoSavedWorker) {
    Recording_Group& g = NewGroup();
    Hired(g, "WORKER_0");
    Worker& newcomer = MakeWorker({1, 0, 0}, Worker_Group_Type::Hunter, &g);
    newcomer.isWanderingWorker = true;
    data().save_Workers.datas.emplace_back();  // a record with no uid is not the newcomer's
    for (int i = 0; i < 3; ++i) Hurt(newcomer).TakeDamage(nullptr, 1);
    ASSERT_TRUE(Hurt(newcomer).IsHurted());
    // A stay normally writes its heal time to the roster as well, so sending the newcomer to the
    // house tests that second write besides the one made by the knock-out. The loop then checks
    // both the real worker's row and the one with the empty uid, which a lookup by an empty uid
    // could match.
    Hurt(newcomer).GoToHealing(house, nullptr);
    for (const Save_Workers::Data& d : data().save_Workers.datas) {
        EXPECT_FALSE(d.isHurt) << d.uid;
        EXPECT_EQ(d.healTimer, 0) << d.uid;
    }
    EXPECT_FALSE(newcomer.saveData.isHurt);
}

TEST_F(WorkerHurtTest, AStayLastsTheHousesTimeOnGameTimeThenHealsAndLeavesTheHouse) {
    // Four game seconds pass in each second the driver runs, so the 120-second stay should take 30
    // by Now(), which does not speed up with the game.
    Debugger::speedChange(4);
    Recording_Group& g = NewGroup();
    Worker& w = KnockedOut(g, "WORKER_1");
    int back = 0;
    Hurt(w).GoToHealing(house, [&] { ++back; });
    const float full = Hurt(w).maxTimer;
    EXPECT_FLOAT_EQ(full, 120);  // the shipped small house, first tier: two minutes
    EXPECT_FLOAT_EQ(Record("WORKER_1").healTimer, 120);
    ASSERT_TRUE(Until([&] { return Hurt(w).isReachLargeHouse(); }, 10));
    EXPECT_TRUE(house->m_IsActiveAnimation());
    EXPECT_TRUE(g.isAlreadyUsingLargeHouse);
    Action_Timer* label = Hurt(w).m_ActionTimer();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, Worker_Hurt::kRestingText);
    // Timing starts on arrival because the walk to the house does not use up the stay.
    const double began = Now();

    driver->Seconds(15);  // 60 s of game time at four times the speed
    // 15 driver seconds at speed 4 use up 60 of the 120 seconds. The roster row must follow the
    // countdown while it runs, since a reload resumes from that row, and the label stands at
    // 60/120, one half.
    EXPECT_NEAR(Hurt(w).m_HealTimer(), 60, 0.2f);
    EXPECT_NEAR(Record("WORKER_1").healTimer, 60, 0.2f);
    EXPECT_NEAR(label->imgFillAmount->fillAmount(), 0.5f, 0.01f);
    EXPECT_TRUE(Hurt(w).IsHurted());

    ASSERT_TRUE(Until([&] { return !Hurt(w).IsHurted(); }, 20));
    EXPECT_NEAR(Now() - began, 30, 0.1);
    EXPECT_FALSE(Hurt(w).isReachLargeHouse());
    EXPECT_EQ(Hurt(w).m_ActionTimer(), nullptr);
    EXPECT_FALSE(label->entity().activeSelf());  // back in the pool
    EXPECT_FALSE(house->m_IsActiveAnimation());
    EXPECT_FALSE(house->m_IsMarked());
    EXPECT_EQ(Hurt(w).m_ObjectResources(), nullptr);
    EXPECT_EQ(Hurt(w).m_Hp(), Hurt(w).maxHp);
    EXPECT_FALSE(Record("WORKER_1").isHurt);
    EXPECT_EQ(Record("WORKER_1").healTimer, 0);
    EXPECT_EQ(back, 0);  // its group is not healing: it stays where it is
}

TEST_F(WorkerHurtTest, AStayResumedAfterAReloadLastsWhatWasSaved) {
    Recording_Group& first = NewGroup();
    Worker& before = KnockedOut(first, "WORKER_2");
    Hurt(before).GoToHealing(house, [] {});
    ASSERT_TRUE(Until([&] { return Hurt(before).isReachLargeHouse(); }, 10));
    driver->Seconds(90);
    // 120 seconds less the 90 spent inside leaves 30, and this is the value the second half of the
    // test resumes from.
    EXPECT_NEAR(Record("WORKER_2").healTimer, 30, 0.2f);

    Reload();
    Recording_Group& g = NewGroup();
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &g);
    // What carries over the reload is the saved row, so the new worker is given a copy of it and
    // Initialize is told from it that the worker is down. References taken before the reload must
    // not be used from here on.
    w.saveData = Record("WORKER_2");
    g.AddWorkerToGroup(w);
    Hurt(w).Initialize(w.saveData.isHurt);
    EXPECT_TRUE(Hurt(w).IsHurted());
    Hurt(w).GoToHealing(house, [] {});
    // The full length is worked out again from the house while the time left comes from the save,
    // so the label can still show how much of the whole stay has passed: 30 of 120.
    EXPECT_FLOAT_EQ(Hurt(w).maxTimer, 120);
    EXPECT_NEAR(Hurt(w).m_HealTimer(), 30, 0.2f);
    ASSERT_TRUE(Until([&] { return Hurt(w).isReachLargeHouse(); }, 10));
    const double began = Now();  // the countdown runs inside
    ASSERT_TRUE(Until([&] { return !Hurt(w).IsHurted(); }, 40));
    EXPECT_NEAR(Now() - began, 30, 0.3);
}

TEST_F(WorkerHurtTest, ADynamicRestIsShortenedByTheStaminaLeftAndAHealFillsTheGroupItBelongsTo) {
    Stamina_List& list = design->game_Database->stamina_List;
    list.isDynamicRestTimeCost = true;
    list.boxDatas.woodcutter = 4;
    Recording_Group& g = NewGroup();
    g.entity().AddComponent<Stamina>().workerGroup = &g;
    Stamina_Inventory::Data& entry = data().stamina_Inventory.AddData(g.entity().name(), 1);  // a quarter
    Worker& w = Hired(g, "WORKER_10");
    Hurt(w).GoToHealing(house, [] {});
    // A quarter of the stamina is left (1 of 4), so a quarter comes off the house's 120 seconds:
    // 120 * (1 - 1/4) = 90.
    EXPECT_FLOAT_EQ(Hurt(w).maxTimer, 90);
    entry.stamina = 9;  // over the maximum, as a new day leaves it until capped
    Hurt(w).GoToHealing(house, [] {});
    // 9 of 4 would give 120 * (1 - 2.25), a negative time; the result has to stop at zero.
    EXPECT_EQ(Hurt(w).maxTimer, 0);

    // Healed in its own group or parked in a temporary one, it is its own group that is refilled.
    auto& temp = world().CreateEntity("Temporary Group").AddComponent<Recording_Group>();
    temp.isTemporaryGroup = true;
    temp.king_Idle_Positions = place;
    for (bool parked : {false, true}) {
        SCOPED_TRACE(parked ? "parked" : "own group");
        entry.stamina = 0;
        g.isHealingStamina = true;
        Hurt(w).TakeDamage(nullptr, Hurt(w).maxHp);
        if (parked) {
            auto record = std::make_shared<Temporary_Group>();
            record->worker_Group = &temp;
            w.m_WorkerTemporaryGroup()->SetUsingState(true, record);
            w.m_WorkerTemporaryGroup()->mainWorkerGroup = &g;
            // While parked, the worker reports the temporary group as its group, so a heal that
            // simply used m_WorkerGroup would refill the wrong one. Its own group is reached
            // through mainWorkerGroup.
            ASSERT_EQ(w.m_WorkerGroup(), &temp);
        }
        Hurt(w).Heal();
        // Refilled to the woodcutters' maximum of 4 set above, from the zero each round starts
        // with.
        EXPECT_EQ(entry.stamina, 4);
        EXPECT_FALSE(g.isHealingStamina);
    }
}

TEST_F(WorkerHurtTest, AHealBringsAWorkerOfAHealingGroupBackOnceAndAnotherStaysWhereItIs) {
    Recording_Group& g = NewGroup();
    Worker& w = KnockedOut(g, "WORKER_3");
    Record("WORKER_3").isOrderToHeal = true;
    Record("WORKER_3").isTire = true;
    HealedLog();
    int back = 0;
    // Set directly, with no stay begun, so the cases test Heal by itself. It is set once and must
    // outlast a heal, because each case that goes back expects exactly one call.
    Hurt(w).orderCallback = [&] { ++back; };

    auto& waiting = world().CreateEntity("Healing_No_House_Queue").AddComponent<Healing_No_House_Queue>();
    struct Case {
        const char* name;
        bool groupHealing;
        bool waitsForAHouse;
        bool goesBack;
        bool houseQueueStay = false;  // the queue's stays are its own: they raise no onHealed
    };
    // A worker goes back if its group is healing or if it waits in the house queue. The last case
    // differs from the second only in whose stay it was: the walk is the same but onHealed must
    // stay silent.
    const Case cases[] = {{"not healing", false, false, false},
                          {"healing", true, false, true},
                          {"waiting for a house", false, true, true},
                          {"healing after a house queue's stay", true, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        healed.clear();
        back = 0;
        g.isHealing = c.groupHealing;
        waiting.workersWaitForHouse.clear();
        if (c.waitsForAHouse) waiting.workersWaitForHouse.emplace_back(&w);
        // About seven units from the slot, so walking back and staying put cannot be confused, and
        // each case starts from the same spot wherever the last one ended.
        w.transform().SetPosition({2, 0, -2});
        // The fields are set by hand instead of through TakeDamage, so a case starts knocked out
        // without the side effects of a blow, such as saving or asking the group to split.
        Hurt(w).isHurt = true;
        Hurt(w).hp = 0;
        Hurt(w).isFake = c.houseQueueStay;
        const eng::Vec3 at = w.transform().position();
        Hurt(w).Heal();
        EXPECT_FALSE(Hurt(w).IsHurted());
        EXPECT_EQ(Hurt(w).m_Hp(), Hurt(w).maxHp);
        EXPECT_FALSE(Record("WORKER_3").isHurt);
        EXPECT_FALSE(Record("WORKER_3").isOrderToHeal);
        EXPECT_FALSE(Record("WORKER_3").isTire);
        EXPECT_EQ(w.spriteRenderer->color, Tint(w).normalColor);
        EXPECT_TRUE(w.entity().GetComponent<Worker_Tick>()->IsShown());
        // The event goes with the way back: a worker that stays where it is raises none, although
        // it is healed just the same.
        EXPECT_EQ(healed.size(), c.goesBack && !c.houseQueueStay ? 1u : 0u);
        driver->Seconds(8);
        if (c.goesBack) {
            EXPECT_EQ(back, 1);
            EXPECT_LT(eng::Vec3::Distance(w.transform().position(), kSlotPlace), 0.5f);
        } else {
            EXPECT_EQ(back, 0);
            // Exact equality, unlike the tolerance above: a worker that is not called back must
            // not move at all.
            EXPECT_EQ(w.transform().position(), at);
        }
    }
}

TEST_F(WorkerHurtTest, AHouseQueuesStayIsEndedOnlyByTheQueueAndHealsOnce) {
    Recording_Group& g = NewGroup();
    g.isHealing = true;
    Worker& w = KnockedOut(g, "WORKER_5");
    HealedLog();
    data().save_Workers.Find("WORKER_5")->healTimer = 2;  // the queue's round: 2 s
    // The null callback marks this stay as the queue's. Compare the stays started with a callback,
    // even an empty one: those get a label and count themselves down, while this one keeps its 2
    // seconds untouched for the queue to end.
    Hurt(w).GoToHealing(house, nullptr);
    ASSERT_TRUE(Until([&] { return Hurt(w).isReachLargeHouse(); }, 10));
    EXPECT_EQ(Hurt(w).m_ActionTimer(), nullptr);  // the house draws the countdown
    // Well past the 2 seconds on the record, so a worker that counted for itself would have healed
    // by now.
    driver->Seconds(5);
    EXPECT_TRUE(Hurt(w).IsHurted());  // the worker's side never ends it
    EXPECT_TRUE(Hurt(w).isReachLargeHouse());
    EXPECT_FLOAT_EQ(Hurt(w).m_HealTimer(), 2);

    // The queue faded the worker out on its way in; the heal fades it back in under its own tint.
    auto& fade = *w.entity().GetComponent<Fade_Animation>();
    fade.PlayFadeOut(0);
    driver->Seconds(fade.fadeTimer + 0.1f);
    EXPECT_EQ(w.spriteRenderer->color.a, 0);

    // The queue's round ends it: its heal ends the stay once and the worker goes back. The queue
    // frees its own places, so its stay raises no onHealed.
    Hurt(w).m_HealTimer(0);
    // The queue's order of calls: timer to zero, stay stopped, then the heal. Heal meets a stay
    // that has already ended and must cope with that without ending it a second time.
    Hurt(w).StopHealing();
    Hurt(w).Heal();
    EXPECT_LT(w.spriteRenderer->color.a, 0.1f);  // the fade in starts from nothing
    EXPECT_EQ(w.spriteRenderer->color.r, Tint(w).normalColor.r);
    EXPECT_TRUE(healed.empty());
    EXPECT_FALSE(house->m_IsActiveAnimation());
    // Long enough for the walk back and for the fade to finish, so the last check can compare the
    // whole colour, alpha included.
    driver->Seconds(5);
    EXPECT_TRUE(healed.empty());
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), kSlotPlace), 0.5f);
    EXPECT_EQ(w.spriteRenderer->color, Tint(w).normalColor);
}

TEST_F(WorkerHurtTest, AHealMakesAHuntersFightingPartWholeAgain) {
    Recording_Group& g = NewGroup();
    Hunter& hunter = CreateHunterObject(world());
    Worker& w = *hunter.worker;
    // CreateHunterObject makes the worker itself, so the set-up MakeWorker does elsewhere is done
    // by hand here: initialize it as a hunter of the group, then add it.
    w.Initialize(design->game_Database->GetWorkerByType(Worker_Group_Type::Hunter), Worker_Group_Type::Hunter,
                 Tuning().workerBaseSpeed, &g, false);
    g.AddWorkerToGroup(w);
    hunter.maxHp = 10;
    hunter.hp = 0;
    Hurt(w).TakeDamage(nullptr, Worker_Hurt::kFullHeal);  // a beaten hunter knocks its worker out
    ASSERT_TRUE(Hurt(w).IsHurted());
    Hurt(w).GoToHealing(house, nullptr);
    ASSERT_TRUE(Until([&] { return Hurt(w).isReachLargeHouse(); }, 10));
    Hurt(w).Heal();  // the house queue's end of the stay
    // The hunter keeps hit points of its own beside those of Worker_Hurt. Heal must fill both, or
    // the worker would get up with a fighting part still at zero.
    EXPECT_EQ(hunter.hp, 10);
    EXPECT_FALSE(Hurt(w).IsHurted());
}

TEST_F(WorkerHurtTest, AHealDuringAStayEndsItSoItsCountdownDoesNotHealAgain) {
    Recording_Group& g = NewGroup();
    // Needed for the count below, since onHealed is raised for a worker that is called back to a
    // healing group.
    g.isHealing = true;
    Worker& w = KnockedOut(g, "WORKER_6");
    HealedLog();
    data().save_Workers.Find("WORKER_6")->healTimer = 1;
    Hurt(w).GoToHealing(house, [] {});
    ASSERT_TRUE(Until([&] { return Hurt(w).isReachLargeHouse(); }, 10));
    Hurt(w).Heal();  // the group heals all its workers
    EXPECT_FALSE(Hurt(w).IsStayRunning());
    EXPECT_EQ(Hurt(w).m_ObjectResources(), nullptr);
    // Longer than the one second saved for the stay, so a countdown left running would reach its
    // end here and log a second heal.
    driver->Seconds(3);
    EXPECT_EQ(healed.size(), 1u);
}

TEST_F(WorkerHurtTest, AHouseWithNoHealTimeFillsTheLabelWithoutDividingByZero) {
    design->game_Database->stamina_List.restTimeSmallHouseLv1 = 0;
    Recording_Group& g = NewGroup();
    Worker& w = Hired(g, "WORKER_8");
    // The saved half second gives the stay something to count down even though the house's full
    // time is zero. The label's share is then 0.5 / 0, which must come out as a full label and not
    // as infinity.
    Record("WORKER_8").healTimer = 0.5f;  // an interrupted stay
    Hurt(w).GoToHealing(house, [] {});
    EXPECT_EQ(Hurt(w).maxTimer, 0);
    ASSERT_TRUE(Until([&] { return Hurt(w).isReachLargeHouse(); }, 10));
    Action_Timer* label = Hurt(w).m_ActionTimer();
    ASSERT_NE(label, nullptr);
    // Two frames are enough to draw the label and fall well within the half second, so it is read
    // while the stay still runs.
    driver->Frames(2);
    EXPECT_TRUE(std::isfinite(label->imgFillAmount->fillAmount()));
    EXPECT_EQ(label->imgFillAmount->fillAmount(), 1);
    // Waits for the worker to leave the house rather than for IsHurted to clear, because this
    // worker was never knocked out.
    ASSERT_TRUE(Until([&] { return !Hurt(w).isReachLargeHouse(); }, 2));
}

TEST_F(WorkerHurtTest, TheTiredTintFollowsTheGroupsStaminaRowAndTheHealClearsTheSavedFlag) {
    Recording_Group& g = NewGroup();
    Worker& w = Hired(g, "WORKER_9");
    Worker& newcomer = MakeWorker({1, 0, 0}, Worker_Group_Type::Woodcutter, &g);
    newcomer.isWanderingWorker = true;
    driver->Frames(2);
    Stamina_List::Data tired, rested;
    tired.isColorChange = true;

    g.staminaData = &tired;
    Hurt(w).RefreshBodyColor();
    Hurt(newcomer).RefreshBodyColor();
    EXPECT_EQ(w.spriteRenderer->color, Tint(w).greyColor);
    EXPECT_TRUE(Record("WORKER_9").isTire);
    EXPECT_EQ(newcomer.spriteRenderer->color, Tint(newcomer).normalColor);  // never grey

    g.staminaData = &rested;
    Hurt(w).RefreshBodyColor();
    EXPECT_EQ(w.spriteRenderer->color, Tint(w).normalColor);
    EXPECT_TRUE(Record("WORKER_9").isTire);  // until the heal

    g.staminaData = &tired;
    Hurt(w).RefreshBodyColor();
    Hurt(w).TakeDamage(nullptr, 3);
    EXPECT_EQ(w.spriteRenderer->color, Tint(w).redColor);  // knocked out wins over tired
    // The row goes back to rested before the heal, so the plain colour is the right one
    // afterwards; this heal also clears the saved flag that the refresh with the rested row left
    // set.
    g.staminaData = &rested;
    Hurt(w).Heal();
    EXPECT_EQ(w.spriteRenderer->color, Tint(w).normalColor);
    EXPECT_FALSE(Record("WORKER_9").isTire);
    // The plain colour is the one from the worker's colour code on the roster, not a common
    // default, so the tints above return to this worker's own look.
    EXPECT_EQ(Tint(w).normalColor, Color_By_Code::GetColor("3366CC"));
}

TEST_F(WorkerHurtTest, TheTickShowsForItsTimeOfGameTimeAndABuildingAsksForItThroughTheMap) {
    Worker& w = MakeWorker({0, 0, 0});
    Worker_Tick& tick = *w.entity().GetComponent<Worker_Tick>();
    EXPECT_FALSE(tick.IsShown());
    Debugger::speedChange(2);
    tick.Show();
    EXPECT_TRUE(tick.IsShown());
    // At speed 2 a quarter of showTimer here is half of it in game time. After the second Show the
    // waits add 0.8 and then 0.4 of it: still shown at 0.8, gone at 1.2. Had the time not started
    // over, the tick would have been at 1.3 and hidden at the first check.
    driver->Seconds(tick.showTimer / 4);
    tick.Show();  // shown again: the time starts over
    driver->Seconds(tick.showTimer * 0.4f);
    EXPECT_TRUE(tick.IsShown());
    driver->Seconds(tick.showTimer * 0.2f);
    EXPECT_FALSE(tick.IsShown());
    Map_Feedback::WorkerTick(&w);
    EXPECT_TRUE(tick.IsShown());
}

}  // namespace
