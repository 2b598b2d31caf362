// The world's per-frame lists hold only active components, yet keep creation order as they
// leave and come back; destroyed objects leave holes that searches skip; delayed calls by handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

struct Logged : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    std::vector<Entity*> switchOn;  // switched on from this one's update
    void OnStart() override { log->push_back(id + ".start"); }
    void OnUpdate() override {
        log->push_back(id + ".update");
        for (Entity* e : switchOn) e->SetActive(true);
        switchOn.clear();
    }
    void OnLateUpdate() override { log->push_back(id + ".late"); }
};

struct Plain : Component {};  // leaves every per-frame hook as the base's

Logged& Make(World& w, std::vector<std::string>& log, const std::string& id) {
    auto& c = w.CreateEntity(id).AddComponent<Logged>();
    c.log = &log;
    c.id = id;
    return c;
}

// Counts copies of a call's function.
struct Counted {
    std::shared_ptr<int> copies, calls;
    Counted(std::shared_ptr<int> c, std::shared_ptr<int> n) : copies(std::move(c)), calls(std::move(n)) {}
    Counted(const Counted& o) : copies(o.copies), calls(o.calls) { ++*copies; }
    Counted(Counted&&) = default;
    void operator()() const { ++*calls; }
};

}  // namespace

TEST(HookListsTest, SwitchedOffComponentsComeBackInCreationOrderAndMidPassAsBefore) {
    Driver d;
    std::vector<std::string> log;
    World& w = d.world();
    Logged& p = Make(w, log, "p");
    Logged& s = Make(w, log, "s");
    Logged& q = Make(w, log, "q");
    d.Frames(2);
    p.entity().SetActive(false);
    q.entity().SetActive(false);
    d.Frames(3);  // off the lists by now
    log.clear();
    // s switches both on in its update: q, after it in creation order, runs in this pass; p,
    // before it, from the next frame, as when every component was listed.
    s.switchOn = {&p.entity(), &q.entity()};
    d.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"s.update", "q.update", "p.late", "s.late", "q.late"}));
    log.clear();
    d.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p.update", "s.update", "q.update", "p.late", "s.late", "q.late"}));
}

TEST(HookListsTest, ComponentCreatedInactiveStartsWhenFirstSwitchedOn) {
    Driver d;
    std::vector<std::string> log;
    World& w = d.world();
    Entity& off = w.CreateEntity("off");
    off.SetActive(false);
    auto& late = off.AddComponent<Logged>();
    late.log = &log;
    late.id = "late";
    Make(w, log, "on");
    d.Frames(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.start"), 0);
    log.clear();
    off.SetActive(true);
    d.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late.start", "late.update", "on.update", "late.late", "on.late"}));
}

TEST(HookListsTest, DestroyedObjectsLeaveSearchesInCreationOrder) {
    Driver d;
    World& w = d.world();
    std::vector<Plain*> kept;
    std::vector<Ref<Plain>> gone;
    // Enough destroys to close the holes more than once.
    for (int round = 0; round < 4; ++round) {
        std::vector<Plain*> made;
        for (int i = 0; i < 200; ++i) made.push_back(&w.CreateEntity("n").AddComponent<Plain>());
        for (int i = 0; i < 200; ++i) {
            if (i % 4 == 0) {
                kept.push_back(made[i]);
            } else {
                gone.emplace_back(made[i]);
                w.Destroy(made[i]->entity());
            }
        }
        d.Frames(1);
        EXPECT_EQ(w.FindAll<Plain>(), kept);
        EXPECT_GE(w.entityCount(), kept.size());
    }
    for (const Ref<Plain>& r : gone) EXPECT_FALSE(r);
    Plain& newest = w.CreateEntity("new").AddComponent<Plain>();
    kept.push_back(&newest);
    EXPECT_EQ(w.FindAll<Plain>(), kept);
    EXPECT_EQ(w.FindFirst<Plain>(), kept.front());
}

TEST(HookListsTest, DelayedCallsByHandle) {
    Driver d;
    auto& c = d.world().CreateEntity("c").AddComponent<Plain>();
    int a = 0, b = 0;
    CallHandle first = c.CallLater(0.5, [&] { ++a; });
    CallHandle second = c.CallLater(0.5, [&] { ++b; });
    EXPECT_TRUE(c.IsCallPending(first));
    c.CancelCall(first);
    EXPECT_FALSE(c.IsCallPending(first));
    EXPECT_TRUE(c.IsCallPending(second));
    EXPECT_FALSE(c.IsCallPending(CallHandle{}));
    d.Seconds(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(c.IsCallPending(second));

    // A repeating call runs the function it was given, not a copy each time.
    auto copies = std::make_shared<int>(0), calls = std::make_shared<int>(0);
    CallHandle repeat = c.CallRepeating(0.1, 0.1, Counted(copies, calls));
    const int copiesAtStart = *copies;
    d.Seconds(1.05);
    EXPECT_GE(*calls, 9);
    EXPECT_EQ(*copies, copiesAtStart);
    EXPECT_TRUE(c.IsCallPending(repeat));
    c.CancelCall(repeat);
    const int callsAtCancel = *calls;
    d.Seconds(0.5);
    EXPECT_EQ(*calls, callsAtCancel);
}
