// Heal, rest and birth jobs and the temporary groups, on the King's own groups: a rest splits a
// group into one temporary group per worker with one accept marker, a restore puts hurt workers
// in temporary groups (waiting for a house when there is none) and rests groups that rested while
// away, merging back raises the forced ready check, and a birth job ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/save_workers.h"
#include "game/foundation/save.h"
#include "game/units/groups/work.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_request_accept_hover.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/house_queue.h"
#include "game/units/idle_position.h"
#include "game/units/king_spawn_from_save.h"
#include "game/units/request_orders.h"
#include "game/units/stamina.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/building_upgrade.h"
#include "game/world/house_healing_upgrade.h"
#include "tests/support/orders.h"
#include "tests/support/king_requests_fixture.h"

namespace heal_test {
namespace {

using game::Object_Resources;
using game::Object_Resources_Data;
using game::Resource_List;
using game::Save_Workers;
using game::Worker;
using game::Worker_Group;
using game::Worker_Group;
using game::Worker_Group_Type;

// Adds to the King's scene what heal jobs touch: idle places, the queue for workers without a
// house, and helpers that build a house, restore saved workers and look up a worker's temporary
// group. The tests drive the real event handlers and then read the group, the King's lists and the
// saved rows.
class WorkerGroupHeal : public king_test::King_Requests_Fixture {
protected:
    // The base builds its part of the scene first, because the idle places are hung on theKing
    // here. Without them a group would have no waiting place to hold or to give back.
    void OnSceneBuilt() override {
        King_Requests_Fixture::OnSceneBuilt();
        eng::Entity& idle = world().CreateEntity("Idle_Position");
        idle.AddComponent<eng::NavAgent>();
        places = &idle.AddComponent<game::Idle_Position>();
        theKing->idle_Position = places;
        for (int p = 0; p < 2; ++p) {
            eng::Entity& e = world().CreateEntity("Fixed", &idle.transform());
            // The two places lie at x = -6 and x = 6, both at z = 8. Each gets four standing
            // positions one unit apart along x, so the first runs from -6 to -3 and the second
            // from 6 to 9.
            e.transform().SetPosition({-6.0f + 12.0f * static_cast<float>(p), 0, 8});
            auto& set = e.AddComponent<game::King_Idle_Positions>();
            for (int i = 0; i < 4; ++i) {
                eng::Entity& s = world().CreateEntity("Position", &e.transform());
                s.transform().SetPosition(e.transform().position() + eng::Vec3{static_cast<float>(i), 0, 0});
                set.actionPositions.emplace_back(&s);
            }
            places->king_Idle_Positions.emplace_back(&set);
        }
        // A queue already in the world is reused rather than doubled, so that waiting points at
        // the same one a lookup by world finds.
        if (!game::Healing_No_House_Queue::Of(world()))
            waiting = &world().CreateEntity("Healing_No_House_Queue").AddComponent<game::Healing_No_House_Queue>();
        else
            waiting = game::Healing_No_House_Queue::Of(world());
    }
    // Three hired workers fit into one group and one house line takes three, so a whole group can
    // rest in a single house. The limits are set before a test hires anybody or builds a house.
    void SetUp() override {
        King_Requests_Fixture::SetUp();
        Tuning().maxWorkerPerGroup = 3;
        design->game_Database->stamina_List.houseMaxQueuing = 3;
    }
    // A built small house the King knows of, with its queue.
    Object_Resources& House(eng::Vec3 at) {
        // The house starts as an ordinary tree node and is turned into a building step by step.
        // Damage equal to maxHp is what makes it count as finished.
        Object_Resources& h = *SpawnTree(at);
        h.worker_Group_Type = Worker_Group_Type::Builder;
        h.damage = h.maxHp;
        h.entity().AddComponent<game::Building_Upgrade>();
        h.entity().AddComponent<game::House_Healing_Upgrade>().objectResources = &h;
        // The record is copied before its type and size change, otherwise the tree's own data
        // would turn into a small building too.
        Object_Resources_Data& d = datas.emplace_back(*h.m_ObjectResourcesData());
        d.buildingsType = Object_Resources_Data::BuildingsType::Building;
        d.objectSize = Object_Resources_Data::ObjectSize::Small;
        h.m_ObjectResourcesData(&d);
        theKing->buildings.emplace_back(&h);
        game::House_Queue::AttachTo(h);
        return h;
    }
    Worker* Hire(Worker_Group_Type type = Worker_Group_Type::Miner) { return King_Requests_Fixture::Hire(type); }
    // Gives null when the worker is not split off. The part stays on the worker after a merge with
    // isUsing false, so its presence alone proves nothing and isUsing has to be read as well.
    Worker_Group* TemporaryGroupOf(Worker& w) {
        const game::Worker_Temporary_Group* part = w.m_WorkerTemporaryGroup();
        return part && part->isUsing && part->temporary_Group
                   ? dynamic_cast<Worker_Group*>(part->temporary_Group->m_WorkerGroup())
                   : nullptr;
    }
    // Saved workers of one group, restored as at a load.
    void Restore(std::vector<Save_Workers::Data> records) {
        // Replaces the whole saved list, then lets the King spawn from it. The scene is not
        // reloaded, so groups made by an earlier restore remain unless the test clears them.
        data().save_Workers.datas = std::move(records);
        theKing->king_Spawn_From_Save->SpawnFromSave(*theKing);
    }
    // A healthy, rested woodcutter; a test sets the hurt or tired marks itself. Records sharing a
    // group name are restored into one group.
    static Save_Workers::Data Record(const std::string& uid, const std::string& group) {
        Save_Workers::Data d;
        d.uid = uid;
        d.workerGroupName = group;
        d.worker_Group_Type = Worker_Group_Type::Woodcutter;
        return d;
    }
    // Looks the row up by uid at each call, so a check sees what was written to the save and not
    // the worker's own copy. The worker must have a row, as the result is dereferenced.
    Save_Workers::Data& Saved(const Worker& w) { return *data().save_Workers.Find(w.saveData.uid); }

    game::Idle_Position* places = nullptr;
    game::Healing_No_House_Queue* waiting = nullptr;
    // Houses are handed pointers to these records. A deque keeps its elements in place when
    // another is appended, where a growing vector would move them and leave earlier houses with
    // dangling pointers.
    std::deque<Object_Resources_Data> datas;
};

TEST_F(WorkerGroupHeal, ARestSplitsEveryWorkerIntoATemporaryGroupOfItsOwnWithOneAcceptMarker) {
    Object_Resources& house = House({10, 0, -4});
    Worker* a = Hire();
    Worker* b = Hire();
    Worker* c = Hire();
    ASSERT_TRUE(a && b && c);
    Worker_Group& main = GroupOf(*a);
    ASSERT_EQ(&GroupOf(*c), &main);
    // Checked before the rest so that the null place expected afterwards really means it was given
    // back, not that the group never had one.
    ASSERT_NE(main.king_Idle_Positions.get(), nullptr);

    // The accepted rest reaches the main group through the King.
    game::Request_Orders::onHealing.Invoke(testing_support::OrderOn(&main, Resource_List{&house}));

    // The workers change lists rather than leave: the main group still knows them through
    // workersTemporary, and each new group is listed both by the main group and by King_Groups.
    EXPECT_TRUE(main.workers.empty());
    EXPECT_EQ(main.workersTemporary.size(), 3u);
    EXPECT_EQ(main.temporary_Groups.size(), 3u);
    EXPECT_EQ(game::King_Groups::Of(world()).temporary_Groups.size(), 3u);
    EXPECT_EQ(main.king_Idle_Positions.get(), nullptr) << "the emptied group gives its place back";
    // The main group carries no heal flag of its own; the job lives in the three temporary groups,
    // whose flags are checked in the loop below.
    EXPECT_FALSE(main.isHealingStamina);
    EXPECT_FALSE(main.isHealing);
    int markers = 0;
    std::vector<Worker_Group*> split;
    for (Worker* w : {a, b, c}) {
        Worker_Group* g = TemporaryGroupOf(*w);
        ASSERT_NE(g, nullptr);
        EXPECT_NE(g, &main);
        // The groups seen so far are collected in split, so a second worker placed in the first
        // one's group would be found there and fail.
        EXPECT_TRUE(std::find(split.begin(), split.end(), g) == split.end()) << "a group of its own";
        split.push_back(g);
        EXPECT_TRUE(g->isTemporaryGroup);
        EXPECT_TRUE(g->isHealingStamina);
        EXPECT_TRUE(g->isHealing);
        EXPECT_FALSE(g->m_IsJobDone());
        EXPECT_EQ(g->workers.size(), 1u);
        EXPECT_EQ(w->m_WorkerTemporaryGroup()->mainWorkerGroup.get(), &main);
        if (g->m_WorkerGroupRequestAcceptHover()->IsShown()) ++markers;
        EXPECT_TRUE(w->saveData.isTire && Saved(*w).isTire) << "a resting worker counts as tired";
        EXPECT_TRUE(Saved(*w).isOrderToHeal);
    }
    // One order was accepted, so one marker is shown although three groups now carry the job.
    EXPECT_EQ(markers, 1);
    // With three places in its line the house takes all three.
    EXPECT_EQ(game::House_Queue::Of(house)->m_UsingWorkers().size(), 3u);
}

// No house is built here, which is the point: the heal job has to start without a target. The
// healthy second worker shows that the restore splits off only the one who needs it.
TEST_F(WorkerGroupHeal, AHurtWorkerRestoredWithNoHouseTakesAHealJobAndWaitsForAHouse) {
    Save_Workers::Data hurt = Record("WORKER_0", "Worker Group #0");
    hurt.isHurt = true;
    Restore({hurt, Record("WORKER_1", "Worker Group #0")});
    ASSERT_EQ(game::King::Of(world())->m_worker_Groups().size(), 1u);
    auto& main = *dynamic_cast<Worker_Group*>(game::King::Of(world())->m_worker_Groups()[0].get());
    ASSERT_EQ(main.workers.size(), 1u);
    ASSERT_EQ(main.workersTemporary.size(), 1u);
    auto* w = main.workersTemporary[0].get();
    Worker_Group* g = TemporaryGroupOf(*w);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->entity().name(), "Temporary Group for WORKER_0");
    EXPECT_TRUE(g->isHealing);
    EXPECT_FALSE(g->isHealingStamina);
    EXPECT_FALSE(g->m_IsJobDone());
    // An empty holder would normally suggest a finished job, yet the job above is still open. It
    // is the waiting queue that keeps track of this worker until a house can take it.
    EXPECT_TRUE(g->IsHolderEmpty()) << "no house to mark";
    EXPECT_TRUE(waiting->IsWorkerWaiting(w));
    EXPECT_FALSE(waiting->IsWorkerWaiting(main.workers[0].get()));
}

// The catch-up after time away: a group the time away rested starts full and rested; a group
// with stamina left only forgets its unfinished rests; an empty group keeps everything.
TEST_F(WorkerGroupHeal, AGroupThatRestedWhileAwayStartsFullAndNotTired) {
    // The first two values set up the save; full and flagsCleared are what is expected of the
    // group's stamina and of its workers' rest marks after the restore.
    struct Case {
        const char* name;
        bool restedWhileAway;
        int stamina;
        bool full, flagsCleared;
    };
    const Case cases[] = {
        {"rested while away", true, 0, true, true},
        {"stamina left", false, 2, false, true},
        {"no stamina and no rest", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the previous case's group has to go before the next
        // restore, or the count of one group below would not hold.
        game::King_Groups::Of(world()).worker_Groups.clear();
        const std::string name = std::string("Group ") + c.name;
        data().stamina_Inventory.datas = {{name, c.stamina}};
        game::Save_Workers::restedWorkerGroup.get().clear();
        // The rested list is static and outlives a case, hence the clear above. Only the first
        // case names its group there, which is why a stored stamina of 0 can still come out full.
        if (c.restedWhileAway) game::Save_Workers::restedWorkerGroup.get().push_back(name);
        std::vector<Save_Workers::Data> records;
        for (int i = 0; i < 2; ++i) {
            Save_Workers::Data d = Record(std::string("W_") + c.name + std::to_string(i), name);
            // Both flags and a running timer are set, so that clearing just one or two of the
            // three is noticed.
            d.isTire = d.isOrderToHeal = true;
            d.healTimer = 30;
            records.push_back(d);
        }
        Restore(records);
        ASSERT_EQ(game::King::Of(world())->m_worker_Groups().size(), 1u);
        Worker_Group& g = *game::King::Of(world())->m_worker_Groups()[0];
        game::Stamina* stamina = game::Stamina::Of(g);
        ASSERT_NE(stamina, nullptr);
        // Compared as a truth value so one line serves all cases: with 2 stored the group must
        // stay below its maximum, and with 0 and no rest it must not be filled either.
        EXPECT_EQ(stamina->m_StaminaInventory()->stamina == stamina->m_MaxStamina(), c.full);
        for (const Save_Workers::Data& d : data().save_Workers.datas) {
            EXPECT_EQ(!d.isTire && !d.isOrderToHeal && d.healTimer == 0, c.flagsCleared) << d.uid;
            EXPECT_EQ(d.isTire || d.isOrderToHeal || d.healTimer > 0, !c.flagsCleared) << d.uid;
        }
    }
}

TEST_F(WorkerGroupHeal, MergingBackAfterTheJobEndedRaisesTheForcedReadyCheck) {
    Worker* a = Hire();
    Worker* b = Hire();
    ASSERT_TRUE(a && b);
    Worker_Group& main = GroupOf(*a);
    std::vector<bool> ready;
    // The event is shared by all groups, so signals of the temporary group are filtered out. The
    // force flag is stored, not just counted, because the kind of signal is what matters here.
    Worker_Group::onReadyToOrder.Add([&](Worker_Group* g, bool isForce) {
        if (g == &main) ready.push_back(isForce);
    });
    // The flag is set directly instead of dealing damage, so the split comes from the
    // SeperateWorker call alone and no house or heal round is involved.
    b->m_WorkerHurt()->isHurt = true;
    main.SeperateWorker(false);
    Worker_Group* g = TemporaryGroupOf(*b);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(main.workers.size(), 1u);
    EXPECT_EQ(b->m_WorkerGroup(), g) << "a knocked-out worker answers to its temporary group";

    b->m_WorkerHurt()->isHurt = false;  // healed by a house, standing at its door
    // The worker must have no order running at the merge; this puts it in the state of one whose
    // stay is over.
    b->StopAllWork();
    ASSERT_TRUE(b->IsOrderFinished());
    // Holding a shared pointer keeps the record alive after the main group and King_Groups drop
    // it, so isFinish and worker_Group can still be read.
    std::shared_ptr<game::Temporary_Group> tg = b->m_WorkerTemporaryGroup()->temporary_Group;
    // Signals raised while hiring and splitting are dropped, so the single true expected below can
    // only come from the merge.
    ready.clear();
    main.TransferTemporaryGroupBack(*tg, *b);

    EXPECT_EQ(ready, std::vector<bool>{true});
    EXPECT_TRUE(tg->isFinish);
    EXPECT_FALSE(b->m_WorkerTemporaryGroup()->isUsing);
    ASSERT_EQ(main.workers.size(), 2u);
    EXPECT_EQ(main.workers.back().get(), b) << "appended at the end";
    EXPECT_TRUE(main.workersTemporary.empty());
    EXPECT_TRUE(main.temporary_Groups.empty());
    EXPECT_TRUE(game::King_Groups::Of(world()).temporary_Groups.empty());
    // The group's object is checked after a frame has run, since its removal need not be complete
    // when the merge returns.
    driver->Frames(1);
    EXPECT_FALSE(tg->worker_Group) << "the temporary group's object is gone";
    // Nothing to do: the worker walks home rather than standing at the house.
    EXPECT_FALSE(b->IsOrderFinished());
}

// The whole road of an injury: knocked out, split off, the heal accepted, in the house's line, one
// round, healed once and back in its own group, which is ready again once the worker is home.
TEST_F(WorkerGroupHeal, AKnockedOutWorkerIsQueuedAtAHouseHealedOnceAndMergedBack) {
    // Taken by reference, because a copy would leave the design's own list unchanged. The rest
    // time is in minutes: 0.05 x 60 gives the 3 s round.
    game::Stamina_List& list = design->game_Database->stamina_List;
    list.restTimeSmallHouseLv1 = 0.05f;  // a round of 3 s
    list.restTimeFormula1 = 1;
    list.restTimeFormula2 = 0;
    list.maxHealPerRound_Base = 2;
    Object_Resources& house = House({10, 0, -4});
    Worker* a = Hire();
    Worker* b = Hire();
    ASSERT_TRUE(a && b);
    Worker_Group& main = GroupOf(*a);
    int healed = 0;
    // Adds 1 only when the healed worker is b. The count is expected to stay 0, so this listener
    // proves an event absent.
    game::Worker_Hurt::onHealed.Add([&](Worker* w) { healed += w == b; });

    b->m_WorkerHurt()->TakeDamage(nullptr, 9999);
    ASSERT_TRUE(b->m_IsHurt());
    // Split off at the knock-out, or at the latest when the group next reaches its waiting place.
    main.SeperateWorker(false);
    Worker_Group* g = TemporaryGroupOf(*b);
    ASSERT_NE(g, nullptr) << "the knock-out splits the worker off";
    // A Ref reads as empty once its object is destroyed, which a raw pointer cannot show; g itself
    // must not be used after the merge.
    const eng::Ref<Worker_Group> split(g);
    EXPECT_EQ(main.workers.size(), 1u);
    // The order goes to the temporary group, not to main, as the hurt worker now answers to that
    // one. The place in the house's line is taken within this call, before any frame runs.
    game::Request_Orders::onHealing.Invoke(testing_support::OrderOn(g, Resource_List{&house}));
    EXPECT_TRUE(game::House_Queue::Of(house)->IsAssigned(b));

    // Waits for both ends of the stay, the hurt mark gone and the worker out of workersTemporary,
    // since being healed alone does not yet mean being merged back.
    ASSERT_TRUE(Until([&] { return !b->m_IsHurt() && main.workersTemporary.empty(); }, 60));
    driver->Frames(2);
    EXPECT_EQ(healed, 0) << "the house queue's stay frees its own places: no heal event";
    EXPECT_FALSE(Saved(*b).isHurt);
    EXPECT_EQ(Saved(*b).healTimer, 0);
    EXPECT_EQ(main.workers.size(), 2u);
    EXPECT_TRUE(main.temporary_Groups.empty());
    EXPECT_TRUE(game::King_Groups::Of(world()).temporary_Groups.empty());
    EXPECT_TRUE(game::House_Queue::Of(house)->m_UsingWorkers().empty());
    EXPECT_FALSE(split) << "the temporary group is gone";
    // The stay had no callback of its own: its walk home still tells the group, ready once more.
    int ready = 0;
    // Counts only unforced signals for main. The forced one belongs to the merge, so counting it
    // would hide whether the walk home reports by itself.
    Worker_Group::onReadyToOrder.Add([&](Worker_Group* group, bool force) { ready += group == &main && !force; });
    EXPECT_TRUE(Until([&] { return ready > 0; }, 30)) << "the group never hears its healed worker is home";
}

TEST_F(WorkerGroupHeal, ABirthJobEndsAtOnceWithTheHousesFreedAndTheGroupFree) {
    Object_Resources& house = House({10, 0, -4});
    Worker* a = Hire();
    ASSERT_TRUE(a);
    Worker_Group& main = GroupOf(*a);
    // No frame runs between this call and the checks, so the job has to begin and end inside the
    // handler: marks, holder and birth flag are already reset when it returns.
    game::Request_Orders::onGaveABirth.Invoke(testing_support::OrderOn(&main, Resource_List{&house}));
    EXPECT_TRUE(main.m_IsJobDone());
    EXPECT_TRUE(main.IsHolderEmpty());
    EXPECT_FALSE(main.m_WorkerGroupWorkHolder()->isBirthing);
    EXPECT_FALSE(house.m_IsMarked());
    // The marker outlasts the job it belongs to; hiding it together with the job would leave the
    // player without any sign of the accept.
    EXPECT_TRUE(main.m_WorkerGroupRequestAcceptHover()->IsShown()) << "the accept was seen";
}

}  // namespace
}  // namespace heal_test
