#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

std::vector<std::string> g_log;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void OnCreate() override { g_log.push_back(id + ".create"); }
    void OnEnable() override { g_log.push_back(id + ".enable"); }
    void OnStart() override { g_log.push_back(id + ".start"); }
    void OnUpdate() override { g_log.push_back(id + ".update"); }
    void OnLateUpdate() override { g_log.push_back(id + ".late"); }
    void OnDisable() override { g_log.push_back(id + ".disable"); }
    void OnDestroy() override { g_log.push_back(id + ".destroy"); }
};

struct Waiter : Component {
    int steps = 0;
    Routine Run() {
        g_log.push_back("routine.begin");
        co_await NextFrame{};
        g_log.push_back("routine.after-frame");
        ++steps;
        co_await WaitSeconds(0.5);
        g_log.push_back("routine.after-seconds");
        ++steps;
    }
    void OnUpdate() override { g_log.push_back("waiter.update"); }
    void OnLateUpdate() override { g_log.push_back("waiter.late"); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Driver d;
};

TEST_F(WorldTest, HooksRunInOrderAndStartWaitsForNextFrame) {
    Entity& e = d.world().CreateEntity("a");
    e.AddComponent<Recorder>("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "a.enable"}));
    g_log.clear();
    d.Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.start", "a.update", "a.late", "a.update", "a.late"}));
    g_log.clear();
    e.SetActive(false);
    d.Frames(1);
    e.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.disable", "a.enable"}));
}

TEST_F(WorldTest, RoutineRunsToFirstWaitThenBetweenUpdateAndLateUpdate) {
    Entity& e = d.world().CreateEntity("w");
    auto& w = e.AddComponent<Waiter>();
    RoutineHandle h = w.StartRoutine(w.Run());
    EXPECT_EQ(g_log, std::vector<std::string>{"routine.begin"});
    EXPECT_TRUE(h.IsRunning());
    g_log.clear();
    d.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"waiter.update", "routine.after-frame", "waiter.late"}));
    d.Seconds(0.45);
    EXPECT_EQ(w.steps, 1);
    d.Seconds(0.1);
    EXPECT_EQ(w.steps, 2);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(WorldTest, TimeScaleZeroStopsEngineTimeWaitsButNotRealTime) {
    struct Both : Component {
        bool engine = false, real = false;
        Routine E() { co_await WaitSeconds(1); engine = true; }
        Routine R() { co_await WaitRealSeconds(1); real = true; }
    };
    auto& b = d.world().CreateEntity("b").AddComponent<Both>();
    b.StartRoutine(b.E());
    b.StartRoutine(b.R());
    d.world().time().timeScale = 0;
    d.Seconds(2);
    EXPECT_FALSE(b.engine);
    EXPECT_TRUE(b.real);
    d.world().time().timeScale = 1;
    d.Seconds(1.1);
    EXPECT_TRUE(b.engine);
}

// Time::Get() reads the current world's time: the newest world, the one being ticked while
// it ticks (the current one again after), the one before a destroyed newest again.
TEST_F(WorldTest, TimeIsTheCurrentWorldsThroughNewTickedAndDestroyedWorlds) {
    struct Seen : Component {
        std::int64_t frame = -1;
        void OnUpdate() override { frame = Time::Get().frameCount; }
    };
    Seen& outerSeen = d.world().CreateEntity("seen").AddComponent<Seen>();
    d.Frames(3);
    const Time* outer = &d.world().time();
    EXPECT_EQ(&Time::Get(), outer);
    {
        World inner;
        EXPECT_EQ(&Time::Get(), &inner.time());  // the last one created
        Seen& innerSeen = inner.CreateEntity("seen").AddComponent<Seen>();
        inner.Tick(0.1f, 0.1);
        inner.Tick(0.1f, 0.1);
        EXPECT_EQ(innerSeen.frame, 2);
        d.Frames(1);
        EXPECT_EQ(outerSeen.frame, 4);  // ticked, the outer one read its own
        EXPECT_EQ(&Time::Get(), &inner.time());
    }
    EXPECT_EQ(&Time::Get(), outer);
    EXPECT_EQ(Time::Get().frameCount, 4);
}

TEST_F(WorldTest, RoutinesStopWhenObjectIsDeactivatedOrDestroyed) {
    Entity& e = d.world().CreateEntity("w");
    auto& w = e.AddComponent<Waiter>();
    RoutineHandle h = w.StartRoutine(w.Run());
    e.SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    d.Frames(60);
    EXPECT_EQ(w.steps, 0);

    e.SetActive(true);
    RoutineHandle h2 = w.StartRoutine(w.Run());
    d.world().Destroy(e);
    d.Frames(1);
    EXPECT_FALSE(h2.IsRunning());
}

TEST_F(WorldTest, DeferredDestroyAndRefsReadNullAfterwards) {
    Entity& e = d.world().CreateEntity("x");
    Ref<Recorder> r = &e.AddComponent<Recorder>("x");
    Ref<Entity> re = &e;
    d.world().Destroy(e);
    EXPECT_TRUE(r);  // still there until the end of the frame
    EXPECT_TRUE(re);
    d.Frames(1);
    EXPECT_FALSE(r);
    EXPECT_FALSE(re);
    EXPECT_EQ(g_log.back(), "x.destroy");
}

// Handles share one count per object: every way of making one must keep it, and a lifetime
// freed too early would be handed to a later object and make the old handles read it as alive.
TEST_F(WorldTest, EveryKindOfHandleReadsNullAfterDestroyEvenWhenLaterObjectsAreMade) {
    Entity& e = d.world().CreateEntity("x");
    Recorder& rec = e.AddComponent<Recorder>("x");
    Ref<Recorder> made = &rec;
    std::vector<Ref<Recorder>> handles;
    handles.push_back(made);                // copied
    handles.push_back(Ref<Recorder>(rec));  // from a reference
    Ref<Recorder> moved = Ref<Recorder>(&rec);
    handles.push_back(std::move(moved));  // moved
    Ref<Recorder> assigned;
    assigned = handles.front();
    handles.push_back(assigned);  // assigned
    Ref<Component> widened = handles.front();  // converted to a base
    made.reset();
    {
        Ref<Recorder> passing = handles.front();  // one that ends before the object does
    }
    for (const Ref<Recorder>& h : handles) EXPECT_EQ(h.get(), &rec);
    EXPECT_EQ(widened.get(), &rec);

    d.world().Destroy(e);
    d.Frames(1);
    std::vector<Ref<Entity>> later;  // living objects, more than one block of lifetimes holds
    for (int i = 0; i < 3000; ++i) later.push_back(&d.world().CreateEntity("later"));
    d.Frames(1);
    for (const Ref<Entity>& h : later) EXPECT_TRUE(h);
    for (const Ref<Recorder>& h : handles) EXPECT_FALSE(h);
    EXPECT_FALSE(widened);
    EXPECT_FALSE(made);
}

TEST_F(WorldTest, DelayedDestroyAndChildrenGoWithParent) {
    Entity& parent = d.world().CreateEntity("p");
    Entity& child = d.world().CreateEntity("c", &parent.transform());
    Ref<Entity> rc = &child;
    d.world().Destroy(parent, 1.0);
    d.Seconds(0.9);
    EXPECT_TRUE(rc);
    d.Seconds(0.2);
    EXPECT_FALSE(rc);
}

TEST_F(WorldTest, DelayedCallsKeepRunningWhileInactiveAndZeroDelayWaitsAFrame) {
    auto& c = d.world().CreateEntity("c").AddComponent<Recorder>("c");
    int calls = 0;
    c.CallLater("now", 0, [&] { ++calls; });
    c.CallLater("later", 1.0, [&] { ++calls; });
    c.CallLater("cancelled", 0.5, [&] { calls += 100; });
    c.CancelCall("cancelled");
    EXPECT_EQ(calls, 0);
    c.entity().SetActive(false);
    d.Frames(1);
    EXPECT_EQ(calls, 1);
    d.Seconds(1.0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(c.IsCallPending("later"));
}

TEST_F(WorldTest, FindReturnsCreationOrderAndSkipsInactive) {
    auto& a = d.world().CreateEntity("a").AddComponent<Recorder>("a");
    auto& b = d.world().CreateEntity("b").AddComponent<Recorder>("b");
    b.entity().SetActive(false);
    EXPECT_EQ(d.world().FindAll<Recorder>(), std::vector<Recorder*>{&a});
    EXPECT_EQ(d.world().FindAll<Recorder>(true), (std::vector<Recorder*>{&a, &b}));
    EXPECT_EQ(d.world().FindFirst<Recorder>(), &a);
}

TEST_F(WorldTest, ChildRoutineAwaitedInline) {
    struct Nest : Component {
        std::vector<int> order;
        Routine Child() { order.push_back(1); co_await NextFrame{}; order.push_back(2); }
        Routine Parent() { order.push_back(0); co_await Child(); order.push_back(3); }
    };
    auto& n = d.world().CreateEntity("n").AddComponent<Nest>();
    n.StartRoutine(n.Parent());
    EXPECT_EQ(n.order, (std::vector<int>{0, 1}));
    d.Frames(3);
    EXPECT_EQ(n.order, (std::vector<int>{0, 1, 2, 3}));
}

// The pass reads each routine's wait from the world's list, so a routine stopped or started by
// another in the same pass, and one that moved up the list when finished ones before it were
// swept out, must still be told apart: a stopped one never resumes again, a started one waits
// for the next frame, an end-of-frame wait asked in the pass runs at that frame's end.
TEST_F(WorldTest, RoutinesStartedOrStoppedDuringThePassAndAfterTheSweep) {
    struct Crowd : Component {
        std::vector<std::string> log;
        RoutineHandle victim, late;
        Routine Once(std::string id) {
            co_await NextFrame{};
            log.push_back(id);
        }
        Routine Ticks(std::string id) {
            for (;;) {
                co_await NextFrame{};
                log.push_back(id);
            }
        }
        Routine Late() {
            co_await NextFrame{};
            log.push_back("late.update");
            co_await EndOfFrame{};
            log.push_back("late.end");
        }
        Routine Stopper() {
            co_await NextFrame{};
            StopRoutine(victim);
            late = StartRoutine(Late());
            StartRoutine(Ticks("new"));
            log.push_back("stopper");
        }
    };
    auto& c = d.world().CreateEntity("c").AddComponent<Crowd>();
    c.StartRoutine(c.Once("gone"));  // finished after frame 1: the rest move up at its sweep
    c.StartRoutine(c.Stopper());
    c.victim = c.StartRoutine(c.Ticks("victim"));
    RoutineHandle kept = c.StartRoutine(c.Ticks("kept"));
    d.Frames(1);
    EXPECT_EQ(c.log, (std::vector<std::string>{"gone", "stopper", "kept"}));
    c.log.clear();
    d.Frames(1);
    EXPECT_EQ(c.log, (std::vector<std::string>{"kept", "late.update", "new", "late.end"}));
    c.log.clear();
    c.StopRoutine(kept);  // moved up the list twice; its stop must reach it
    d.Frames(2);
    EXPECT_EQ(c.log, (std::vector<std::string>{"new", "new"}));
    EXPECT_FALSE(c.late.IsRunning());
    EXPECT_FALSE(c.victim.IsRunning());
}

// A stop finds its routine by start order among the slots the sweeps moved: after scattered
// routines finished and several sweeps, each stop must end exactly its own routine, and a stop of
// one already swept out must end none.
TEST_F(WorldTest, EachStopEndsItsOwnRoutineWhereverTheSweepsMovedIt) {
    struct Crowd : Component {
        std::vector<int> ran;
        Routine Ticks(int id, int frames) {
            for (int f = 0; frames < 0 || f < frames; ++f) {
                co_await NextFrame{};
                ran.push_back(id);
            }
        }
    };
    auto& c = d.world().CreateEntity("c").AddComponent<Crowd>();
    constexpr int kCount = 40;
    std::vector<RoutineHandle> handles;
    // Every third ends after 1 frame, every fifth after 2; the rest run till stopped.
    for (int i = 0; i < kCount; ++i) handles.push_back(c.StartRoutine(c.Ticks(i, i % 3 == 0 ? 1 : i % 5 == 0 ? 2 : -1)));
    d.Frames(3);
    std::vector<int> running;
    for (int i = 0; i < kCount; ++i)
        if (handles[i].IsRunning()) running.push_back(i);
    ASSERT_FALSE(running.empty());
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(handles[i].IsRunning(), i % 3 != 0 && i % 5 != 0) << i;
    // Stops of swept ones first: none of the running may end.
    for (int i = 0; i < kCount; ++i)
        if (!handles[i].IsRunning()) c.StopRoutine(handles[i]);
    // Then the running ones from both ends inward, a frame between each.
    std::size_t lo = 0, hi = running.size();
    while (lo < hi) {
        const int victim = (hi - lo) % 2 ? running[lo++] : running[--hi];
        c.StopRoutine(handles[victim]);
        EXPECT_FALSE(handles[victim].IsRunning());
        c.ran.clear();
        d.Frames(1);
        std::vector<int> expected(running.begin() + static_cast<std::ptrdiff_t>(lo),
                                  running.begin() + static_cast<std::ptrdiff_t>(hi));
        EXPECT_EQ(c.ran, expected) << "after stopping " << victim;
    }
}

// The end-of-frame pass reads no slot while no routine waits there, so the count of those that
// do must follow every wait, stop, finish and sweep: whoever waits for a frame's end gets it.
TEST_F(WorldTest, EveryEndOfFrameWaitRunsAtItsFramesEndWhateverWaitedBefore) {
    struct Ends : Component {
        std::vector<std::string> log;
        bool startInLate = false;
        Routine Swing() {
            for (int i = 0; i < 3; ++i) {
                co_await EndOfFrame{};
                log.push_back("swing.end");
                co_await NextFrame{};
                log.push_back("swing.next");
            }
        }
        Routine EndOnce(std::string id) {
            co_await EndOfFrame{};
            log.push_back(id);
        }
        void OnLateUpdate() override {
            if (std::exchange(startInLate, false)) StartRoutine(EndOnce("late"));
        }
    };
    auto& c = d.world().CreateEntity("c").AddComponent<Ends>();
    c.StopRoutine(c.StartRoutine(c.EndOnce("stopped")));  // counted till the sweep, never run
    d.Frames(1);
    EXPECT_TRUE(c.log.empty());
    c.startInLate = true;
    d.Frames(1);
    EXPECT_EQ(c.log, (std::vector<std::string>{"late"})) << "the only waiter, asked in the pass";
    c.log.clear();
    c.StartRoutine(c.Swing());
    d.Frames(1);
    c.startInLate = true;  // two wait for that frame's end; one is swept, the other waits again
    d.Frames(3);
    EXPECT_EQ(c.log, (std::vector<std::string>{"swing.end", "swing.next", "swing.end", "late", "swing.next",
                                               "swing.end", "swing.next"}));
}

// A component that leaves the update pass while it has no work must do, frame by frame, what
// one that stays on it does: whoever gives it work, and whenever.
TEST_F(WorldTest, AComponentAsleepWhileIdleRunsWhenGivenWorkAsOneThatNeverLeft) {
    struct Worker : Component {
        std::vector<std::string>* log = nullptr;
        bool mayLeave = false;
        int work = 0, calls = 0;
        void OnUpdate() override {
            ++calls;
            if (work > 0) {
                --work;
                log->push_back("work@" + std::to_string(world().time().frameCount));
            } else if (mayLeave) {
                SleepUpdates();
            }
        }
        void Give() {
            ++work;
            WakeUpdates();
        }
    };
    enum class From { Update, Routine, LateUpdate };
    struct Giver : Component {
        Worker* to = nullptr;
        From from = From::Update;
        std::vector<std::int64_t> frames;
        void GiveDue() {
            for (std::int64_t f : frames)
                if (f == world().time().frameCount) to->Give();
        }
        void OnUpdate() override {
            if (from == From::Update) GiveDue();
        }
        void OnLateUpdate() override {
            if (from == From::LateUpdate) GiveDue();
        }
        Routine Gives() {
            for (;;) {
                co_await NextFrame{};
                GiveDue();
            }
        }
    };
    struct Case {
        const char* name;
        bool giverFirst;
        From from;
        std::vector<std::int64_t> frames;
    };
    // The worker starts on frame 1 with nothing to do, so it leaves then; frame 1 is the frame it left.
    const Case cases[] = {
        {"a later part, on the frame it left", false, From::Update, {1, 2, 6}},
        {"an earlier part, before its turn", true, From::Update, {1, 3, 4, 8}},
        {"a routine, after the pass", false, From::Routine, {1, 2, 5}},
        {"a late update", true, From::LateUpdate, {1, 4, 5, 9}},
        {"twice in one frame", true, From::Update, {3, 3, 7}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> logs[2];
        int calls[2] = {};
        for (int leaves = 0; leaves < 2; ++leaves) {
            Driver run;
            Entity& e = run.world().CreateEntity("e");
            Giver* giver = c.giverFirst ? &e.AddComponent<Giver>() : nullptr;
            auto& worker = e.AddComponent<Worker>();
            if (!giver) giver = &e.AddComponent<Giver>();
            worker.log = &logs[leaves];
            worker.mayLeave = leaves == 1;
            giver->to = &worker;
            giver->from = c.from;
            giver->frames = c.frames;
            if (c.from == From::Routine) giver->StartRoutine(giver->Gives());
            run.Frames(4);
            // Switched off while asleep and given work meanwhile: it does it once back on.
            e.SetActive(false);
            worker.Give();
            run.Frames(1);
            e.SetActive(true);
            run.Frames(6);
            calls[leaves] = worker.calls;
        }
        EXPECT_EQ(logs[1], logs[0]) << c.name;
        EXPECT_LT(calls[1], calls[0]) << c.name;  // it did leave
    }
}

// The step every countdown below reads, as the game's counters read its speed.
float g_step = 0;
float Step() { return g_step; }

// A count the world steps must be, turn by turn, the count a routine steps itself each frame:
// the same value seen by the routines after it, out on the same frame, with the step changed in
// the middle of the pass and the count paused while its condition fails. A shortcut that worked
// out the end from count / step, or read the step once a frame, would part from the loop here.
// So must a condition asked only when woken, its owner waking it at each change, asked fewer
// times: one that dozed through a wake, or kept dozing into its next wait, would part too.
TEST_F(WorldTest, ACountDownSteppedByTheWorldIsTheLoopThatStepsItEveryFrame) {
    struct Counter : Component {
        std::vector<std::string>* log = nullptr;
        bool byWorld = false;
        Ask ask = Ask::EachTurn;
        float count = 0;
        bool shown = true;
        int resumes = 0;
        int asks = 0;
        RoutineHandle self;
        Routine Run() {
            const auto holds = [this] {
                ++asks;
                return shown;
            };
            while (count > 0) {
                if (!shown) {
                    co_await WaitUntil(holds, ask);
                    ++resumes;
                    continue;
                }
                count = std::max(0.0f, count - Step());
                if (count <= 0) break;
                if (byWorld)
                    co_await CountDown{count, &Step, holds, ask};
                else
                    co_await NextFrame{};
                ++resumes;
            }
            log->push_back("out@" + std::to_string(world().time().frameCount));
        }
    };
    struct Change {
        std::int64_t frame;
        bool afterItsTurn;
        float step;  // < 0: switch the condition instead
    };
    struct Script : Component {
        Counter* counter = nullptr;
        std::vector<Change> changes;
        void Apply(bool after) {
            for (const Change& c : changes)
                if (c.frame == world().time().frameCount && c.afterItsTurn == after) {
                    if (c.step < 0) {
                        counter->shown = !counter->shown;
                        world().WakeRoutine(counter->self);  // as an owner that tells its changes
                    } else
                        g_step = c.step;
                }
        }
        Routine Before() {
            for (;;) {
                co_await NextFrame{};
                Apply(false);
            }
        }
        Routine After() {
            for (;;) {
                co_await NextFrame{};
                // Bit for bit.
                counter->log->push_back(std::to_string(world().time().frameCount) + ":" +
                                        std::to_string(std::bit_cast<std::uint32_t>(counter->count)));
                Apply(true);
            }
        }
    };
    struct Case {
        const char* name;
        float count, step;
        std::vector<Change> changes;
    };
    const Case cases[] = {
        {"tenths that do not sum to one", 1.0f, 0.1f, {}},
        {"sixtieths of a second over a long count", 2.5f, 1.0f / 60, {}},
        {"the step changed before and after its turn", 2.0f, 0.25f, {{3, false, 0.5f}, {4, true, 0.05f}}},
        {"paused while hidden, shown again", 1.0f, 0.2f, {{2, false, -1}, {5, true, -1}}},
        {"hidden in the turn it would run out", 1.0f, 0.25f, {{3, false, -1}, {5, false, -1}}},
        {"a step of nothing for a while", 0.3f, 0.1f, {{1, true, 0}, {6, false, 0.1f}}},
    };
    // The loop, the world's countdown asking its condition every turn, and asking it when woken.
    for (const Case& c : cases) {
        std::vector<std::string> logs[3];
        int resumes[3] = {}, asks[3] = {};
        for (int byWorld = 0; byWorld < 3; ++byWorld) {
            Driver run;
            g_step = c.step;
            Entity& e = run.world().CreateEntity("e");
            auto& counter = e.AddComponent<Counter>();
            auto& script = e.AddComponent<Script>();
            counter.log = &logs[byWorld];
            counter.byWorld = byWorld > 0;
            counter.ask = byWorld == 2 ? Ask::WhenWoken : Ask::EachTurn;
            counter.count = c.count;
            script.counter = &counter;
            script.changes = c.changes;
            script.StartRoutine(script.Before());
            counter.self = counter.StartRoutine(counter.Run());
            script.StartRoutine(script.After());
            run.Frames(200);
            resumes[byWorld] = counter.resumes;
            asks[byWorld] = counter.asks;
        }
        EXPECT_EQ(logs[1], logs[0]) << c.name;
        EXPECT_EQ(logs[2], logs[0]) << c.name;
        EXPECT_LT(resumes[1], resumes[0]) << c.name;
        EXPECT_EQ(resumes[2], resumes[1]) << c.name;
        EXPECT_LT(asks[2], asks[1]) << c.name;
    }
}

// A countdown whose condition stops its own routine is left alone after the stop.
TEST_F(WorldTest, ACountDownStoppedByItsOwnConditionEndsThere) {
    struct Counter : Component {
        float count = 1;
        int checks = 0;
        RoutineHandle self;
        Routine Run() {
            co_await CountDown{count, &Step, [this] {
                                   if (++checks == 3) StopRoutine(self);
                                   return true;
                               }};
            count = -1;  // never reached
        }
    };
    g_step = 0.1f;
    auto& c = d.world().CreateEntity("c").AddComponent<Counter>();
    c.self = c.StartRoutine(c.Run());
    d.Frames(5);
    EXPECT_FALSE(c.self.IsRunning());
    EXPECT_EQ(c.checks, 3);
    EXPECT_FLOAT_EQ(c.count, 0.8f);  // stepped on the two turns before the stop
}

float Quarter() { return 0.25f; }

// The world keeps a countdown's step, and whether it has a condition, beside its routine's place
// in the pass: each countdown of a routine's row (with a condition or none, a frame's wait between)
// must count by its own step and heed its own condition, as the loop does. One that kept the last
// one's would count by the wrong step, or ask a condition that is not there.
TEST_F(WorldTest, EachCountDownInARowCountsByItsOwnStepAndCondition) {
    struct Counter : Component {
        std::vector<std::string>* log = nullptr;
        bool byWorld = false;
        bool held = true;
        Routine Run() {
            const auto holds = [this] { return held; };
            for (int i = 0; i < 4; ++i) {
                float (*step)() = i % 2 == 0 ? &Step : &Quarter;
                const bool conditioned = i == 1;
                float count = 1.5f;
                while (count > 0) {
                    if (conditioned && !held) {
                        co_await WaitUntil(holds);
                        continue;
                    }
                    count = std::max(0.0f, count - step());
                    if (count <= 0) break;
                    if (!byWorld)
                        co_await NextFrame{};
                    else if (conditioned)
                        co_await CountDown{count, step, holds};
                    else
                        co_await CountDown{count, step};
                }
                log->push_back(std::to_string(i) + "@" + std::to_string(world().time().frameCount));
                if (i == 2) co_await NextFrame{};
            }
        }
    };
    struct Holder : Component {
        Counter* counter = nullptr;
        Routine Run() {
            for (;;) {
                co_await NextFrame{};
                const std::int64_t f = world().time().frameCount;
                if (f == 18 || f == 21) counter->held = !counter->held;
            }
        }
    };
    std::vector<std::string> logs[2];
    for (int byWorld = 0; byWorld < 2; ++byWorld) {
        Driver run;
        g_step = 0.1f;
        Entity& e = run.world().CreateEntity("e");
        auto& holder = e.AddComponent<Holder>();
        auto& counter = e.AddComponent<Counter>();
        holder.counter = &counter;
        counter.log = &logs[byWorld];
        counter.byWorld = byWorld == 1;
        holder.StartRoutine(holder.Run());
        counter.StartRoutine(counter.Run());
        run.Frames(80);
    }
    EXPECT_EQ(logs[0].size(), 4u);
    EXPECT_EQ(logs[1], logs[0]);
}

// A step the world takes must be the loop that takes it each frame: the same steps at the same
// place among the routines before and after it, run as its owner, done on the same frame with the
// code after it run then; a step that starts a routine (the list moves under the pass) or stops
// its own routine ends or goes on as the loop would.
TEST_F(WorldTest, AStepTakenByTheWorldIsTheLoopThatTakesItEveryFrame) {
    struct Stepper : Component {
        std::vector<std::string>* log = nullptr;
        bool byWorld = false;
        int left = 0;
        int startsAt = -1;  // the step (counted down) that starts another routine
        int stopsAt = -1;   // the step that stops its own routine
        RoutineHandle self;
        int resumes = 0;
        std::string Now() const { return "@" + std::to_string(world().time().frameCount); }
        bool Step() {
            const int n = left--;
            log->push_back("step" + std::to_string(n) + Now() + (world().runningRoutineOwner() == this ? "" : " unowned"));
            if (n == startsAt) StartRoutine(Echo());
            if (n == stopsAt) StopRoutine(self);
            return left <= 0;
        }
        static bool StepOf(Component& c) { return static_cast<Stepper&>(c).Step(); }
        Routine Echo() {
            log->push_back("echo" + Now());
            co_await NextFrame{};
            log->push_back("echo again" + Now());
        }
        Routine Run() {
            if (byWorld) {
                co_await StepEachFrame{&StepOf};
                ++resumes;
            } else {
                do {
                    co_await NextFrame{};
                    ++resumes;
                } while (!Step());
            }
            log->push_back("done" + Now());
        }
    };
    struct Neighbour : Component {
        std::vector<std::string>* log = nullptr;
        std::string id;
        Routine Run() {
            for (;;) {
                co_await NextFrame{};
                log->push_back(id + "@" + std::to_string(world().time().frameCount));
            }
        }
    };
    struct Case {
        const char* name;
        int steps, startsAt, stopsAt;
    };
    const Case cases[] = {
        {"a walk of one step", 1, -1, -1},
        {"a walk of many steps", 6, -1, -1},
        {"a step that starts a routine", 5, 3, -1},
        {"a step that stops its routine", 5, -1, 3},
        {"the last step stops its routine", 4, -1, 1},
        {"the last step starts a routine", 3, 1, -1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> logs[2];
        int resumes[2] = {};
        for (int byWorld = 0; byWorld < 2; ++byWorld) {
            Driver run;
            Entity& e = run.world().CreateEntity("e");
            auto& before = e.AddComponent<Neighbour>();
            auto& stepper = e.AddComponent<Stepper>();
            auto& after = e.AddComponent<Neighbour>();
            before.log = after.log = stepper.log = &logs[byWorld];
            before.id = "before";
            after.id = "after";
            stepper.byWorld = byWorld == 1;
            stepper.left = c.steps;
            stepper.startsAt = c.startsAt;
            stepper.stopsAt = c.stopsAt;
            before.StartRoutine(before.Run());
            stepper.self = stepper.StartRoutine(stepper.Run());
            after.StartRoutine(after.Run());
            run.Frames(c.steps + 3);
            EXPECT_FALSE(stepper.self.IsRunning()) << c.name;
            resumes[byWorld] = stepper.resumes;
        }
        EXPECT_EQ(logs[1], logs[0]) << c.name;
        EXPECT_LE(resumes[1], 1) << c.name;
    }
}

// An owner's switch-off stops its routines by the count it keeps of its live ones, searching only
// until that count is out: each way a routine can end must leave the count right, or the owner's
// last routine outlives the switch-off. The owner's routines lie between a neighbour's.
TEST_F(WorldTest, AnOwnersSwitchOffStopsEachOfItsRoutinesHoweverTheOthersEnded) {
    struct Owner : Component {
        RoutineHandle self;
        int checks = 0;
        static bool StopsInStep(Component& c) {
            auto& o = static_cast<Owner&>(c);
            o.StopRoutine(o.self);
            return false;
        }
        Routine Frames(int n) {
            for (int i = 0; i < n; ++i) co_await NextFrame{};
        }
        Routine Forever() {
            for (;;) co_await NextFrame{};
        }
        Routine StopsItselfAndWaits() {
            co_await NextFrame{};
            StopRoutine(self);
            co_await NextFrame{};
        }
        Routine StopsItselfAndReturns() {
            co_await NextFrame{};
            StopRoutine(self);
        }
        Routine StopsInCountDown() {
            float count = 1;
            co_await CountDown{count, &Step, [this] { return ++checks < 2 || (StopRoutine(self), true); }};
        }
        Routine StopsInItsStep() { co_await StepEachFrame{&StopsInStep}; }
        Routine AwaitsAChild() {
            co_await Frames(2);
            co_await NextFrame{};
        }
        Routine SwitchesItsOwnerOff() {
            co_await NextFrame{};
            entity().SetActive(false);
            co_await NextFrame{};
            ++checks;
        }
        Routine StartsAnother() {
            co_await NextFrame{};
            StartRoutine(Frames(1));
        }
    };
    struct Case {
        const char* name;
        Routine (Owner::*routine)();
        bool stoppedFromOutside = false;
    };
    const Case cases[] = {
        {"finished on its own", &Owner::StartsAnother},
        {"stopped from outside", &Owner::Forever, true},
        {"stopped in its run, ending at its next wait", &Owner::StopsItselfAndWaits},
        {"stopped in its run, which then returns", &Owner::StopsItselfAndReturns},
        {"stopped by its countdown's condition", &Owner::StopsInCountDown},
        {"stopped by its own step", &Owner::StopsInItsStep},
        {"awaiting a child routine", &Owner::AwaitsAChild},
    };
    g_step = 0.1f;
    for (const Case& c : cases) {
        Driver run;
        Entity& a = run.world().CreateEntity("a");
        Entity& b = run.world().CreateEntity("b");
        auto& owner = a.AddComponent<Owner>();
        auto& neighbour = b.AddComponent<Owner>();
        // Started on a switched-off owner: never listed, never counted.
        a.SetActive(false);
        EXPECT_FALSE(owner.StartRoutine(owner.Forever()).IsRunning()) << c.name;
        a.SetActive(true);
        const RoutineHandle first = owner.StartRoutine(owner.Forever());
        const RoutineHandle across = neighbour.StartRoutine(neighbour.Forever());
        owner.self = owner.StartRoutine((owner.*c.routine)());
        run.Frames(2);
        if (c.stoppedFromOutside) owner.StopRoutine(owner.self);
        run.Frames(3);
        EXPECT_FALSE(owner.self.IsRunning()) << c.name;
        const RoutineHandle last = owner.StartRoutine(owner.Forever());
        const RoutineHandle after = neighbour.StartRoutine(neighbour.Forever());
        a.SetActive(false);
        EXPECT_FALSE(first.IsRunning()) << c.name;
        EXPECT_FALSE(last.IsRunning()) << c.name;
        EXPECT_TRUE(across.IsRunning() && after.IsRunning()) << c.name;
        // Counted afresh once the sweep has closed the gaps; a lone one is sought from the end.
        a.SetActive(true);
        run.Frames(1);
        const RoutineHandle lone = owner.StartRoutine(owner.Forever());
        const RoutineHandle past = neighbour.StartRoutine(neighbour.Forever());
        a.SetActive(false);
        EXPECT_FALSE(lone.IsRunning()) << c.name;
        // A destroy stops by the same count.
        a.SetActive(true);
        const RoutineHandle again = owner.StartRoutine(owner.Forever());
        neighbour.StartRoutine(neighbour.Forever());
        const RoutineHandle latest = owner.StartRoutine(owner.Forever());
        run.world().Destroy(owner);
        run.Frames(1);
        EXPECT_FALSE(again.IsRunning() || latest.IsRunning()) << c.name;
        EXPECT_TRUE(across.IsRunning() && after.IsRunning() && past.IsRunning()) << c.name;
    }
    // A pooled object's return: its only routine switches its owner off while it runs.
    Driver run;
    Entity& a = run.world().CreateEntity("a");
    auto& owner = a.AddComponent<Owner>();
    auto& neighbour = run.world().CreateEntity("b").AddComponent<Owner>();
    const RoutineHandle across = neighbour.StartRoutine(neighbour.Forever());
    owner.self = owner.StartRoutine(owner.SwitchesItsOwnerOff());
    const RoutineHandle after = neighbour.StartRoutine(neighbour.Forever());
    run.Frames(3);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(owner.self.IsRunning());
    EXPECT_EQ(owner.checks, 0);  // the code after the switch-off never ran
    a.SetActive(true);
    const RoutineHandle next = owner.StartRoutine(owner.Forever());
    const RoutineHandle lone = owner.StartRoutine(owner.Forever());
    owner.StopRoutine(next);
    a.SetActive(false);
    EXPECT_FALSE(lone.IsRunning());
    EXPECT_TRUE(across.IsRunning() && after.IsRunning());
}

TEST_F(WorldTest, BackgroundSceneLoadHoldsAtNinetyPercent) {
    int built = 0;
    d.world().scenes().Register(1, "Play", [&](World& w) { ++built; w.CreateEntity("play_root"); });
    Entity& old = d.world().CreateEntity("old");
    Entity& kept = d.world().CreateEntity("kept");
    d.world().KeepOnLoad(kept);
    Ref<Entity> rOld = &old, rKept = &kept;
    auto load = d.world().scenes().LoadAsync("Play");
    ASSERT_TRUE(load);
    load->allowSceneActivation = false;
    d.Frames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(built, 0);
    load->allowSceneActivation = true;
    d.Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(rOld);
    EXPECT_TRUE(rKept);
    EXPECT_NE(d.world().FindEntity("play_root"), nullptr);
    EXPECT_EQ(d.world().scenes().activeName(), "Play");
}

TEST_F(WorldTest, AppEventsArriveBeforeNextFrameInOrder) {
    struct App : Component {
        std::vector<std::string> seen;
        void OnAppPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnAppFocus(bool f) override { seen.push_back(f ? "focus" : "unfocus"); }
        void OnUpdate() override { seen.push_back("update"); }
    };
    auto& a = d.world().CreateEntity("a").AddComponent<App>();
    d.Frames(1);
    a.seen.clear();
    d.FocusLost();
    d.Pause();
    EXPECT_TRUE(a.seen.empty());
    d.Frames(1);
    EXPECT_EQ(a.seen, (std::vector<std::string>{"unfocus", "pause", "update"}));
}

// App events reach the components whose classes have an app hook, in creation order, among
// many without one and a freed slot; one switched off by an earlier one's hook hears nothing, one
// made there waits for the next event.
TEST_F(WorldTest, AppEventsReachTheirHearersInOrderAndNoneSwitchedOffOnTheWay) {
    struct Quiet : Component {};
    struct Hearer : Component {
        std::vector<std::string>* seen = nullptr;
        std::string name;
        Entity* switchesOff = nullptr;
        void OnAppPause(bool) override {
            seen->push_back(name);
            if (switchesOff) switchesOff->SetActive(false);
            if (name == "b") world().CreateEntity("late").AddComponent<Hearer>();
        }
        void OnAppQuit() override { seen->push_back(name + " quits"); }
    };
    std::vector<std::string> seen;
    std::vector<Entity*> entities;
    for (const char* name : {"a", "b", "c", "d"}) {
        Entity& e = d.world().CreateEntity(name);
        for (int i = 0; i < 3; ++i) e.AddComponent<Quiet>();
        Hearer& h = e.AddComponent<Hearer>();
        h.seen = &seen;
        h.name = name;
        entities.push_back(&e);
    }
    entities[0]->GetComponent<Hearer>()->switchesOff = entities[2];
    d.Frames(1);
    d.world().Destroy(*entities[1]->GetComponent<Quiet>());  // leaves a freed slot in the world's list
    d.Frames(1);
    d.Pause();
    d.Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d"}));
    seen.clear();
    d.world().FindEntity("late")->GetComponent<Hearer>()->seen = &seen;
    d.world().FindEntity("late")->GetComponent<Hearer>()->name = "late";
    d.Quit();
    d.Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a quits", "b quits", "d quits", "late quits"}));
}

// Waits and zero-delay calls asked by app events (or input) belong to that frame: they are over
// on the next frame, like those asked during the frame's updates.
TEST_F(WorldTest, WaitsAskedByAppEventsEndOnTheNextFrame) {
    struct App : Component {
        std::vector<std::string> seen;
        Routine Settle() {
            co_await NextFrame{};
            seen.push_back("settled");
        }
        void OnAppPause(bool) override {
            StartRoutine(Settle());
            CallLater("call", 0, [this] { seen.push_back("called"); });
        }
        void OnUpdate() override { seen.push_back("update"); }
    };
    auto& a = d.world().CreateEntity("a").AddComponent<App>();
    d.Frames(1);
    a.seen.clear();
    d.Pause();
    d.Frames(1);
    EXPECT_EQ(a.seen, (std::vector<std::string>{"update"}));
    d.Frames(1);
    EXPECT_EQ(a.seen, (std::vector<std::string>{"update", "update", "called", "settled"}));
}

TEST_F(WorldTest, TransformParentingKeepsWorldPlacement) {
    Entity& p = d.world().CreateEntity("p");
    p.transform().SetPosition({10, 0, 5});
    p.transform().SetLocalScale(2);
    Entity& c = d.world().CreateEntity("c");
    c.transform().SetPosition({12, 0, 5});
    c.transform().SetParent(&p.transform(), true);
    EXPECT_FLOAT_EQ(c.transform().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(c.transform().position().x, 12.0f);
    c.transform().SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(c.transform().position().x, 12.0f);
    EXPECT_FLOAT_EQ(c.transform().localScale().x, 1.0f);

    Entity& c2 = d.world().CreateEntity("c2", &p.transform());
    Entity& c3 = d.world().CreateEntity("c3", &p.transform());
    c3.transform().SetAsFirstSibling();
    EXPECT_EQ(p.transform().GetChild(0), &c3.transform());
    EXPECT_EQ(c2.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(p.transform().Find("c2"), &c2.transform());
}

}  // namespace

namespace {
TEST(ListenTest, UnsubscribesOnDestroyAndSurvivesAnEventThatDiedFirst) {
    Driver d;
    auto staticEvent = std::make_unique<Event<int>>();
    auto& a = d.world().CreateEntity("a").AddComponent<Component>();
    int heard = 0;
    a.Listen(*staticEvent, [&](int v) { heard += v; });
    staticEvent->Invoke(2);
    EXPECT_EQ(heard, 2);
    d.world().Destroy(a.entity());
    d.Frames(1);
    staticEvent->Invoke(5);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(staticEvent->HasListeners());

    // An instance event destroyed before its listener: the listener's destroy must not touch it.
    auto& b = d.world().CreateEntity("b").AddComponent<Component>();
    b.Listen(*staticEvent, [](int) {});
    staticEvent.reset();
    d.world().Destroy(b.entity());
    d.Frames(1);
}
}  // namespace
