// The world's per-frame lists hold only active components, yet keep creation order as they
// leave and come back; destroyed objects leave holes that searches skip; delayed calls by handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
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

// A call due sooner than every one standing runs on time, whether added after them, from inside
// another call or as a repeat's next turn.
TEST(HookListsTest, CallsDueSoonerThanTheStandingOnesRunOnTime) {
    Driver d;
    auto& c = d.world().CreateEntity("c").AddComponent<Plain>();
    std::vector<std::string> log;
    c.CallLater(10, [&] { log.push_back("late"); });
    c.CallLater(0.5, [&] {
        log.push_back("sooner");
        c.CallLater(0.2, [&] { log.push_back("from inside"); });
    });
    c.CallRepeating(0.3, 1, [&] { log.push_back("repeat"); });
    d.Seconds(2.5);
    EXPECT_EQ(log, (std::vector<std::string>{"repeat", "sooner", "from inside", "repeat", "repeat"}));
}

namespace {

// Kept outside the probe, which a case may destroy.
struct HookCounts {
    int updates = 0, lates = 0;
};

// Counts its per-frame hooks; may act once from its own update.
struct Probe : Component {
    HookCounts* counts = nullptr;
    std::function<void()> inUpdate;
    void OnUpdate() override {
        ++counts->updates;
        if (auto act = std::exchange(inUpdate, nullptr)) act();
    }
    void OnLateUpdate() override { ++counts->lates; }
};

// Acts from its update, which comes before the probe's in the pass.
struct Earlier : Component {
    std::function<void()> act;
    void OnUpdate() override {
        if (auto a = std::exchange(act, nullptr)) a();
    }
};

struct HookScene {
    World& world;
    Entity& parent;
    Earlier& earlier;
    Probe& probe;
};

enum class When { Between, Earlier, Own };

struct Step {
    When when;
    void (*act)(HookScene&);  // null: only a frame
    int updates, lates;        // run in that frame
};

}  // namespace

// Whether a hook runs is kept beside the flags it depends on: every way each of them changes,
// off and back on, before the pass, before the component's turn in it and during its own hook.
TEST(HookListsTest, HooksRunExactlyWhileStartedActiveEnabledAwakeAndAlive) {
    auto disable = [](HookScene& s) { s.probe.SetEnabled(false); };
    auto enable = [](HookScene& s) { s.probe.SetEnabled(true); };
    auto selfOff = [](HookScene& s) { s.probe.entity().SetActive(false); };
    auto selfOn = [](HookScene& s) { s.probe.entity().SetActive(true); };
    auto parentOff = [](HookScene& s) { s.parent.SetActive(false); };
    auto parentOn = [](HookScene& s) { s.parent.SetActive(true); };
    auto sleep = [](HookScene& s) { s.probe.SleepUpdates(); };
    auto wake = [](HookScene& s) { s.probe.WakeUpdates(); };
    auto destroy = [](HookScene& s) { s.world.Destroy(s.probe); };
    auto destroyEntity = [](HookScene& s) { s.world.Destroy(s.probe.entity()); };
    using W = When;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"disabled", {{W::Between, disable, 0, 0}, {W::Between, nullptr, 0, 0}, {W::Between, enable, 1, 1}}},
        {"disabled before its turn", {{W::Earlier, disable, 0, 0}, {W::Earlier, enable, 1, 1}}},
        {"disabled in its update", {{W::Own, disable, 1, 0}, {W::Between, nullptr, 0, 0}, {W::Earlier, enable, 1, 1}}},
        {"deactivated", {{W::Between, selfOff, 0, 0}, {W::Between, selfOn, 1, 1}}},
        {"deactivated in its update", {{W::Own, selfOff, 1, 0}, {W::Between, nullptr, 0, 0}, {W::Between, selfOn, 1, 1}}},
        {"parent deactivated", {{W::Earlier, parentOff, 0, 0}, {W::Between, nullptr, 0, 0}, {W::Earlier, parentOn, 1, 1}}},
        {"off and on again unseen", {{W::Between, disable, 0, 0}, {W::Earlier, enable, 1, 1}, {W::Own, disable, 1, 0}}},
        {"asleep", {{W::Between, sleep, 0, 1}, {W::Between, nullptr, 0, 1}, {W::Between, wake, 1, 1}}},
        {"asleep from its update", {{W::Own, sleep, 1, 1}, {W::Between, nullptr, 0, 1}, {W::Earlier, wake, 1, 1}}},
        {"asleep and switched off", {{W::Between, sleep, 0, 1}, {W::Between, disable, 0, 0}, {W::Between, wake, 0, 0},
                                     {W::Between, enable, 1, 1}}},
        {"destroyed before its turn", {{W::Earlier, destroy, 0, 0}, {W::Between, nullptr, 0, 0}}},
        {"destroyed in its update", {{W::Own, destroy, 1, 0}, {W::Between, nullptr, 0, 0}}},
        {"entity destroyed before its turn", {{W::Earlier, destroyEntity, 1, 1}, {W::Between, nullptr, 0, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Driver d;
        World& w = d.world();
        Earlier& earlier = w.CreateEntity("earlier").AddComponent<Earlier>();
        Entity& parent = w.CreateEntity("parent");
        Probe& probe = w.CreateEntity("probe", &parent.transform()).AddComponent<Probe>();
        HookCounts counts;
        probe.counts = &counts;
        HookScene s{w, parent, earlier, probe};
        d.Frames(2);
        EXPECT_EQ(counts.updates, 2);  // started and run from its first frame
        EXPECT_EQ(counts.lates, 2);
        for (const Step& step : k.steps) {
            const HookCounts before = counts;
            auto act = [&s, a = step.act] { a(s); };
            if (step.act && step.when == When::Between) act();
            if (step.act && step.when == When::Earlier) earlier.act = act;
            if (step.act && step.when == When::Own) probe.inUpdate = act;
            d.Frames(1);
            EXPECT_EQ(counts.updates - before.updates, step.updates);
            EXPECT_EQ(counts.lates - before.lates, step.lates);
        }
    }
}
