// The explorer's role: only the explorer named by a job takes it; a dungeon is entered, worked
// inside, left with its find for the museum and the order ends back home; the holder answers which
// explorer is free.
#include "game/units/worker_explorer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/save.h"
#include "game/units/dungeon_base.h"
#include "game/units/exploration_places.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/request_orders.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

// A dungeon that notes what the explorer asks of it.
class Fake_Dungeon : public Dungeon_Base {
public:
    // The test sets node and calls before raising an order; the dungeon owns neither.
    Object_Resources* node = nullptr;
    std::string artifact;  // its first artifact the museum lacks; empty when all are owned
    std::vector<std::string>* calls = nullptr;

    bool IsStumpRightNow() const override { return false; }
    Object_Resources* m_ObjectResources() const override { return node; }
    // Entrance and walk-in point lie 3 apart in z, so the check within 0.5 of the walk-in point
    // can tell an explorer inside from one still at the entrance.
    eng::Vec3 m_EntracePosition() const override { return {8, 0, 0}; }
    eng::Vec3 m_WalkInPosition() const override { return {8, 0, 3}; }
    // Only requests to act are noted, while the getters stay silent, so the list reads as the
    // order of steps in a visit.
    void RefreshBubble() override { Note("bubble"); }
    void OnExplorerTargeted() override { Note("targeted"); }
    // The two values leave different notes, so a call with the wrong one breaks the expected list.
    void SetActiveFadeSprite(bool on) override { Note(on ? "fade on" : "fade off"); }
    void Dead() override { Note("dead"); }
    std::string GetUnownedArtifact() override { return artifact; }
    void CheckStumpBeing() override { Note("stump check"); }
    void m_IsCooldownCounting(bool on) override { Note(on ? "cooldown" : "no cooldown"); }
    void RefreshSprite() override { Note("sprite"); }

private:
    // Needs calls to be set, as it is dereferenced unchecked. The method can be const because the
    // list lies outside the object.
    void Note(const char* what) const { calls->push_back(what); }
};

// The museum as the explorer sees it: where finds go, and its bubble refreshed on delivery.
class Fake_Museum : public Museum_Base {
public:
    // About 11.7 away from kUnload at (0, 0, -6), so a tolerance of 0.5 tells for certain which of
    // the two places a find went to.
    static constexpr eng::Vec3 kDelivery{-6, 0, 4};
    int refreshes = 0;

    // Registers this museum as the current one, which is how the explorer's code comes to deliver
    // here.
    void OnCreate() override { SetInstance(); }
    eng::Vec3 m_DeliveryPosition() const override { return kDelivery; }
    void RefreshBubble() override { ++refreshes; }
    void ExplorerTakedownNow(Worker&) override {}
};

class WorkerExplorerTest : public Unit_Fixture {
protected:
    // Passing false for isBought gives a visitor, an explorer who is present but not hired.
    Worker& MakeExplorer(eng::Vec3 at, bool isBought = true) {
        Worker& w = MakeWorker(at, Worker_Group_Type::Explorer);
        Worker_Explorer& role = *w.m_WorkerExplorer();
        role.isUse = true;
        role.isBought = isBought;
        return w;
    }
    std::vector<std::string> calls;
};

TEST_F(WorkerExplorerTest, OnlyTheNamedExplorerTakesAJobAndAJobWithoutATargetIsIgnored) {
    Worker& a = MakeExplorer({0, 0, 0});
    Worker& b = MakeExplorer({1, 0, 0});
    // Two forms of a missing target: an empty list, then a list whose first reference points to
    // nothing. Neither may set the explorer working.
    Request_Orders::onExplore.Invoke(&a, {});
    EXPECT_FALSE(a.m_WorkerExplorer()->isWorking) << "no target";
    Request_Orders::onExplore.Invoke(&a, {eng::Ref<Object_Resources>()});
    EXPECT_FALSE(a.m_WorkerExplorer()->isWorking) << "a missing first target";
    // The dungeon sits on the same entity as the resource node, so an order that names the node
    // leads to it.
    Fake_Dungeon& d = nodes[3]->entity().AddComponent<Fake_Dungeon>();
    d.node = nodes[3];
    d.calls = &calls;
    Request_Orders::onExplore.Invoke(&a, {nodes[3]});
    EXPECT_TRUE(a.m_WorkerExplorer()->isWorking);
    EXPECT_FALSE(b.m_WorkerExplorer()->isWorking) << "every explorer hears it; only the named one acts";
    EXPECT_EQ(a.m_WorkerExplorer()->m_Dungeon(), &d);
    EXPECT_EQ(d.explorersHere(), 1);
    ASSERT_NE(data().save_Work_Lists.Find(nodes[3]->m_UID()), nullptr) << "the job is kept for a later start";
    EXPECT_EQ(data().save_Work_Lists.Find(nodes[3]->m_UID())->worker_Group_Type, Worker_Group_Type::Explorer);
    // The explorer goes in the middle of its job, so the count must fall without the order ever
    // finishing.
    world().Destroy(a.entity());
    driver->Frames(1);
    EXPECT_EQ(d.explorersHere(), 0) << "a visit ends with its explorer";
}

// A dungeon with an artifact left pays it into the museum; one whose artifacts are all owned still
// shows the find on the way back and adds nothing.
TEST_F(WorkerExplorerTest, ADungeonIsEnteredWorkedInsideAndLeftWithItsFindThenTheOrderEnds) {
    std::vector<Worker*> finished;
    Worker_Explorer::onExplorerFinishWorking.Add([&](Worker* x) { finished.push_back(x); });
    struct Case {
        std::string artifact;
        Object_Resources* node;
        bool withMuseum;  // a museum stands in the world: finds go there, not to the King
    };
    // Each case takes its own node, since a visit leaves the node dead. The museum is not removed
    // after its pass, so its case comes last and the first two deliver to the King.
    for (const Case& c : {Case{"ART_1", nodes[3], false}, Case{"", nodes[0], false}, Case{"ART_2", nodes[1], true}}) {
        const std::string& artifact = c.artifact;
        SCOPED_TRACE("artifact '" + artifact + "'" + (c.withMuseum ? " with a museum" : ""));
        // The notes, the finished list and the inventory outlive a pass and are emptied, so that
        // each case is compared with its own results alone.
        calls.clear();
        finished.clear();
        data().museum_Inventory.artifactUIDs.clear();
        Fake_Museum* museum = c.withMuseum ? &world().CreateEntity("Museum").AddComponent<Fake_Museum>() : nullptr;
        Worker& w = MakeExplorer({0, 0, 0});
        Fake_Dungeon& d = c.node->entity().AddComponent<Fake_Dungeon>();
        d.node = c.node;
        d.artifact = artifact;
        d.calls = &calls;
        Request_Orders::onExplore.Invoke(&w, {c.node});
        // No frame has been stepped yet: both notes are made while the order is being raised.
        EXPECT_EQ(calls, (std::vector<std::string>{"bubble", "targeted"}));
        EXPECT_EQ(d.explorersHere(), 1);
        // The last note is looked at once a frame, so this stops while the explorer is inside,
        // before "dead" follows.
        ASSERT_TRUE(Until([&] { return !calls.empty() && calls.back() == "fade on"; }, 20)) << "inside the cave";
        EXPECT_LT(eng::Vec3::Distance(w.transform().position(), d.m_WalkInPosition()), 0.5f);
        bool plateWhileLeaving = false;
        ASSERT_TRUE(Until([&] {
            // The plate is sampled only while "stump check" is the last note, which is the stretch
            // between leaving and "cooldown". One frame with the plate showing is enough, as |=
            // keeps it.
            if (!calls.empty() && calls.back() == "stump check") plateWhileLeaving |= w.m_ObjectPlate()->objPlate->activeSelf();
            return !finished.empty();
        }, 120));
        // The whole list is compared, so a repeated, missing or swapped step fails, as would a
        // "fade off" or "no cooldown".
        EXPECT_EQ(calls, (std::vector<std::string>{"bubble", "targeted", "fade on", "dead", "stump check", "cooldown",
                                                   "sprite", "bubble"}));
        EXPECT_FALSE(c.node->m_IsAlive()) << "worked where it stood inside";
        EXPECT_TRUE(plateWhileLeaving) << "the find shows on the way back";
        // With an empty artifact the inventory must stay empty, although the plate was shown on
        // the way.
        EXPECT_EQ(data().museum_Inventory.artifactUIDs,
                  artifact.empty() ? std::vector<std::string>{} : std::vector<std::string>{artifact});
        const eng::Vec3 delivery = museum ? Fake_Museum::kDelivery : kUnload;
        EXPECT_LT(eng::Vec3::Distance(w.transform().position(), delivery), 0.5f) << "delivered where finds go";
        if (museum) {
            EXPECT_EQ(museum->refreshes, 1) << "the museum's bubble shows the find";
        }
        EXPECT_FALSE(w.m_ObjectPlate()->objPlate->activeSelf());
        // Exactly one entry: the end is announced once, and for this explorer.
        EXPECT_EQ(finished, std::vector<Worker*>{&w});
        EXPECT_FALSE(w.m_WorkerExplorer()->isWorking);
        EXPECT_EQ(w.m_WorkerExplorer()->m_Dungeon(), nullptr);
        EXPECT_EQ(d.explorersHere(), 0) << "no explorer's visit once it left";
        EXPECT_EQ(data().save_Work_Lists.Find(c.node->m_UID()), nullptr) << "an ended job is not kept";
        // The next pass makes a new explorer in the same world, so this one is switched off first.
        w.entity().SetActive(false);
    }
}

TEST_F(WorkerExplorerTest, TheFreeExplorerIsTheFirstHiredOneNotOnAnOrder) {
    King_Explorer_Worker_Holder& holder = king->AddComponent<King_Explorer_Worker_Holder>();
    Worker& visitor = MakeExplorer({0, 0, 0}, false);
    Worker& a = MakeExplorer({1, 0, 0});
    Worker& b = MakeExplorer({2, 0, 0});
    // The order matters: the visitor comes first, so a search that ignored isBought would return
    // it instead of a.
    holder.workers = {&visitor, &a, &b};
    struct Case {
        bool aWorking, bWorking;
        Worker* idle;
    };
    // With a and b free the answer is a, the earlier in the list; with a busy it is b; with both
    // busy it is null, even though the visitor is not working.
    for (const Case& c : {Case{false, false, &a}, Case{true, false, &b}, Case{true, true, nullptr}}) {
        a.m_WorkerExplorer()->isWorking = c.aWorking;
        b.m_WorkerExplorer()->isWorking = c.bWorking;
        EXPECT_EQ(holder.GetIdleExplorer(), c.idle) << c.aWorking << c.bWorking;
    }
    // Here a and b are both still working from the last case. The first explorer is simply the
    // head of the list, hired or not.
    EXPECT_EQ(holder.GetFirstExplorer(), &visitor);
    // Unavailable means not hired, not busy: the visitor is returned although a and b are the ones
    // at work. The answer is an entity, not a worker.
    EXPECT_EQ(holder.GetUnavailableExplorer(), &visitor.entity()) << "the visitor is not hired";
}

}  // namespace
