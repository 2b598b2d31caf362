#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/controller_builder.h"
#include "engine/render/sprite_renderer.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

// Window alpha 0 -> 1 and scale 0.8 -> 1 over 0.25 s.
ClipPtr ShowClip() {
    auto c = std::make_shared<AnimationClip>();
    c->name = "panel_show";
    c->length = 0.25f;
    ClipTrack t;
    t.path = "Window";
    t.alpha = {{0, 0.0f}, {0.25f, 1.0f}};
    t.scale = {{0, {0.8f, 0.8f, 1}}, {0.25f, {1, 1, 1}}};
    c->tracks.push_back(t);
    return c;
}

ClipPtr HideClip() {
    auto c = std::make_shared<AnimationClip>();
    c->name = "panel_hide";
    c->length = 0.25f;
    ClipTrack t;
    t.path = "Window";
    t.alpha = {{0, 1.0f}, {0.25f, 0.0f}};
    c->tracks.push_back(t);
    return c;
}

// The panels' controller as the game builds it: "key" 0 shows, 1 hides, -1 goes with a direct
// Play of "Show Reverse".
ControllerPtr PanelController() {
    ControllerBuilder b("panel");
    b.Int("key", 1);
    b.State("Hidden", nullptr).State("Show", ShowClip()).State("Hide", HideClip());
    b.State("Show Reverse", ShowClip(), -1);
    b.FromAnyState("Show").When("key", ConditionMode::Equals, 0);
    b.FromAnyState("Hide").When("key", ConditionMode::Equals, 1);
    ControllerResult r = b.Build();
    EXPECT_TRUE(r.ok()) << r.error;
    return r.controller;
}

struct Panel {
    Entity* root;
    SpriteRenderer* window;
    Animator* animator;
    std::vector<std::string> log;  // "enter Show", "exit Hide", "done Show" ...
};

Panel MakePanel(World& w) {
    Panel p;
    p.root = &w.CreateEntity("Request Panel");
    p.window = &w.CreateEntity("Window", &p.root->transform()).AddComponent<SpriteRenderer>();
    p.animator = &p.root->AddComponent<Animator>(PanelController());
    return p;
}

// Records like the interface's state machine behaviour: a "done" once normalised time passes 1.
void Record(Panel& p) {
    auto last = std::make_shared<float>(0);
    p.animator->onStateEnter.Add([&p, last](const std::string& s, float) {
        *last = 0;
        p.log.push_back("enter " + s);
    });
    p.animator->onStateExit.Add([&p](const std::string& s, float) { p.log.push_back("exit " + s); });
    p.animator->onStateUpdate.Add([&p, last](const std::string& s, float t) {
        if (*last < 1 && t >= 1) p.log.push_back("done " + s);
        *last = t;
    });
}

// Switched on, hands the name "Target" from its sibling to the spare one.
struct Swap : Component {
    void OnEnable() override {
        Transform& parent = *transform().parent();
        parent.Find("Target")->entity().SetName("Gone");
        parent.Find("Spare")->entity().SetName("Target");
    }
};

// One looping state of a second that keys the tracks.
ControllerPtr Looping(std::vector<ClipTrack> tracks) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    clip->tracks = std::move(tracks);
    ControllerBuilder b("loop");
    b.State("Loop", clip, 1, true);
    ControllerResult r = b.Build();
    EXPECT_TRUE(r.ok()) << r.error;
    return r.controller;
}

// Puts the object on "Body/Target" at (1, 2, 0) every frame.
ControllerPtr HoldController() {
    ClipTrack t;
    t.path = "Body/Target";
    t.position = {{0, {1, 2, 0}}};
    return Looping({t});
}

}  // namespace

TEST(AnimatorTest, PanelKeyDrivesShowHideAndShowReverse) {
    Driver d(0.05f);
    Panel p = MakePanel(d.world());
    Record(p);
    p.animator->SetEnabled(false);  // the panel's set-up
    p.animator->SetInteger("key", 0);
    d.Frames(3);
    EXPECT_TRUE(p.log.empty());  // switched off: nothing runs

    p.animator->SetEnabled(true);  // ShowPanel
    d.Frames(1);
    d.Frames(1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"enter Hidden", "exit Hidden", "enter Show"}));
    EXPECT_FLOAT_EQ(p.window->color.a, 0);
    EXPECT_FLOAT_EQ(p.window->transform().localScale().x, 0.8f);
    d.Frames(5);
    EXPECT_EQ(p.log.back(), "done Show");
    EXPECT_FLOAT_EQ(p.window->color.a, 1);
    EXPECT_NEAR(p.animator->normalizedTime(), 1.0f, 1e-5);
    d.Frames(3);  // "key" still 0: no restart of "Show"
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "enter Show"), 1);
    EXPECT_GT(p.animator->normalizedTime(), 1.0f);

    p.log.clear();
    p.animator->SetInteger("key", 1);  // a plain HidePanel
    d.Frames(6);
    EXPECT_EQ(p.log, (std::vector<std::string>{"exit Show", "enter Hide", "done Hide"}));
    EXPECT_FLOAT_EQ(p.window->color.a, 0);

    p.log.clear();
    p.animator->SetInteger("key", -1);  // HidePanel with the reverse show
    p.animator->Play("Show Reverse");
    EXPECT_EQ(p.animator->currentStateName(), "Show Reverse");
    d.Frames(1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"exit Hide", "enter Show Reverse"}));
    EXPECT_FLOAT_EQ(p.window->color.a, 1);  // backwards: from the end of the show
    d.Frames(2);
    EXPECT_NEAR(p.window->color.a, 0.6f, 1e-4);
    EXPECT_NEAR(p.animator->normalizedTime(), 0.4f, 1e-4);
    d.Frames(3);
    EXPECT_EQ(p.log.back(), "done Show Reverse");
    EXPECT_FLOAT_EQ(p.window->transform().localScale().x, 0.8f);

    p.animator->SetInteger("key", 0);  // ShowPanel while the hide is pending
    d.Frames(1);
    EXPECT_EQ(p.animator->currentStateName(), "Show");
    EXPECT_EQ(p.animator->GetInteger("key"), 0);
}

TEST(AnimatorTest, TriggersAreConsumedOnceAndWaitForATransitionThatUsesThem) {
    Driver d;
    ControllerBuilder b("ui");
    b.Bool("Is Show").Trigger("Play").Trigger("Jump");
    b.State("Hide", nullptr).State("Show", nullptr).State("Jumping", nullptr);
    b.FromAnyState("Show").When("Play", ConditionMode::Trigger).When("Is Show", ConditionMode::IsTrue).CanTransitionToSelf();
    b.FromAnyState("Hide").When("Play", ConditionMode::Trigger).When("Is Show", ConditionMode::IsFalse).CanTransitionToSelf();
    b.AddTransition("Show", "Jumping").When("Jump", ConditionMode::Trigger);
    ControllerResult r = b.Build();
    ASSERT_TRUE(r.ok()) << r.error;
    auto& a = d.world().CreateEntity("button").AddComponent<Animator>(r.controller);
    int showEntries = 0;
    a.onStateEnter.Add([&](const std::string& s, float) { showEntries += s == "Show"; });
    d.Frames(1);

    a.SetTrigger("Jump");  // no transition from "Hide" uses it: it stays set
    a.SetBool("Is Show", true);
    a.SetTrigger("Play");
    d.Frames(5);
    EXPECT_EQ(showEntries, 1);
    // "Jump" was still set: it fired from "Show" on the frame after entering.
    EXPECT_EQ(a.currentStateName(), "Jumping");

    a.SetTrigger("Play");  // may restart the state it leads to
    d.Frames(1);
    a.SetTrigger("Play");
    d.Frames(3);
    EXPECT_EQ(showEntries, 3);
    EXPECT_EQ(a.currentStateName(), "Show");
    a.SetTrigger("Play");
    a.ResetTrigger("Play");
    d.Frames(2);
    EXPECT_EQ(showEntries, 3);
}

TEST(AnimatorTest, ConditionsExitTimeSpeedAndClipList) {
    Driver d(0.1f);
    auto attack = std::make_shared<AnimationClip>();
    attack->name = "Worker_Action";
    attack->length = 0.5f;
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "Worker_Walk";
    walk->length = 1;
    auto dead = std::make_shared<AnimationClip>();
    dead->name = "Worker_Dead";
    dead->length = 2;
    ControllerBuilder b("worker");
    b.Int("key").State("Idle", nullptr, 1, true).State("Walk", walk, 1, true).State("Action", attack).Clip(dead);
    b.FromAnyState("Walk").When("key", ConditionMode::Greater, 0).When("key", ConditionMode::Less, 2);
    b.AddTransition("Walk", "Action").When("key", ConditionMode::Equals, 2);
    b.AddTransition("Action", "Idle").ExitTime(1);
    ControllerResult r = b.Build();
    ASSERT_TRUE(r.ok()) << r.error;
    auto& a = d.world().CreateEntity("worker").AddComponent<Animator>(r.controller);

    std::vector<std::pair<std::string, float>> lengths;
    for (const ClipPtr& c : a.clips()) lengths.emplace_back(c->name, c->length);
    EXPECT_EQ(lengths, (std::vector<std::pair<std::string, float>>{
                           {"Worker_Walk", 1}, {"Worker_Action", 0.5f}, {"Worker_Dead", 2}}));

    d.Frames(1);
    a.SetInteger("key", 2);  // no transition from "Idle" for 2
    d.Frames(2);
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.SetInteger("key", 1);
    d.Frames(1);
    EXPECT_EQ(a.currentStateName(), "Walk");
    a.SetSpeed(0.5f);  // the game-speed factor
    d.Frames(5);
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-4);
    a.SetSpeed(1);
    d.Frames(10);
    EXPECT_NEAR(a.normalizedTime(), 1.25f, 1e-4);  // looping: keeps counting
    a.SetInteger("key", 2);
    d.Frames(1);
    EXPECT_EQ(a.currentStateName(), "Action");
    d.Frames(4);
    EXPECT_EQ(a.currentStateName(), "Action");
    d.Frames(1);  // the action reached its end
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST(AnimatorTest, JsonClipsKeyFramesTransformsAndActiveFlags) {
    Driver d(0.125f);
    auto frame = [](const std::string& n) {
        auto s = std::make_shared<Sprite>();
        s->name = n;
        return s;
    };
    std::map<std::string, SpritePtr> sprites{{"walk_0", frame("walk_0")}, {"walk_1", frame("walk_1")}};
    SpriteFinder find = [&](const std::string& n) {
        auto it = sprites.find(n);
        return it == sprites.end() ? nullptr : it->second;
    };
    const char* text = R"({
      "name":"worker", "parameters":[{"name":"key","type":"int"}],
      "clips":[{"name":"walk","frames":["walk_0","walk_1"],"frameRate":4,
                "tracks":[{"path":"Shadow","position":[[0, 0,0,0],[0.5, 2,0,0]],"active":[[0,true],[0.25,false]]},
                          {"sprite":[[0.4,"gone"]]}]}],
      "states":[{"name":"Walk","clip":"walk","loop":true}]})";
    ControllerResult r = AnimatorController::FromJson(nlohmann::json::parse(text), find);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.controller->clips.size(), 1u);
    EXPECT_FLOAT_EQ(r.controller->clips[0]->length, 0.5f);

    Entity& worker = d.world().CreateEntity("worker");
    auto& body = worker.AddComponent<SpriteRenderer>();
    Entity& shadow = d.world().CreateEntity("Shadow", &worker.transform());
    worker.AddComponent<Animator>(r.controller);
    d.Frames(1);  // enters at time 0
    EXPECT_EQ(body.sprite, sprites["walk_0"]);
    EXPECT_TRUE(shadow.activeSelf());
    d.Frames(1);
    EXPECT_FLOAT_EQ(shadow.transform().localPosition().x, 0.5f);
    d.Frames(1);
    EXPECT_EQ(body.sprite, sprites["walk_1"]);
    EXPECT_FALSE(shadow.activeSelf());
    d.Frames(2);  // looped back to the start
    EXPECT_EQ(body.sprite, sprites["walk_0"]);
    EXPECT_TRUE(shadow.activeSelf());
}

TEST(AnimatorTest, BrokenControllerDataIsReportedWithItsReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"name":"a","states":[]})", "has no states"},
        {R"({"name":"a","states":[{"name":"S"},{"name":"S"}]})", "listed twice"},
        {R"({"name":"a","states":[{"name":"S"}],"transitions":[{"from":"X","to":"S"}]})", "unknown state \"X\""},
        {R"({"name":"a","states":[{"name":"S","clip":"none"}]})", "unknown clip"},
        {R"({"name":"a","states":[{"name":"S"}],"transitions":[{"from":"Any State","to":"S",
            "conditions":[{"parameter":"key","mode":"equals","value":1}]}]})", "unknown parameter \"key\""},
        {R"({"name":"a","parameters":[{"name":"on","type":"bool"}],"states":[{"name":"S"}],
            "transitions":[{"from":"Any State","to":"S","conditions":[{"parameter":"on","mode":"greater"}]}]})",
         "does not fit"},
        {R"({"name":"a","parameters":[{"name":"k","type":"float"}],"states":[{"name":"S"}]})", "unknown type"},
        {R"({"name":"a","states":[{"speed":2}]})", "malformed"},
        {R"({"name":"a","clips":[{"name":"c","tracks":[{"alpha":[["x"]]}]}],"states":[{"name":"S"}]})", "malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ControllerResult r = AnimatorController::FromJson(nlohmann::json::parse(c.json), nullptr);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
    EXPECT_FALSE(AnimatorController::Load("/no/such/controller.json", nullptr).ok());
}

TEST(AnimatorTest, ParameterIdsAndTrackTargetsFollowTheHierarchy) {
    Driver d;
    Panel p = MakePanel(d.world());
    d.Frames(1);
    const int key = p.animator->ParameterId("key");
    ASSERT_GE(key, 0);
    EXPECT_EQ(p.animator->ParameterId("missing"), -1);
    p.animator->SetInteger(-1, 5);  // ignored
    p.animator->SetInteger(key, 0);
    EXPECT_EQ(p.animator->GetInteger(key), 0);
    d.Frames(2);
    EXPECT_TRUE(p.animator->IsInState("Show"));
    // The track's object renamed away and a new one made under the same name: the new one is
    // driven from then on, the old one is left where it was.
    p.window->entity().SetName("Old Window");
    const float oldScale = p.window->transform().localScale().x;
    Entity& fresh = d.world().CreateEntity("Window", &p.root->transform());
    d.Frames(2);
    EXPECT_EQ(p.window->transform().localScale().x, oldScale);
    EXPECT_GT(fresh.transform().localScale().x, 0.8f);
    EXPECT_LT(fresh.transform().localScale().x, 1.0f);
    // A renderer added to it later takes the alpha.
    auto& r = fresh.AddComponent<SpriteRenderer>();
    d.Frames(1);
    EXPECT_LT(r.color.a, 0.9f);
    EXPECT_GT(r.color.a, 0.0f);
}

TEST(AnimatorTest, ATrackThatReshapesTheHierarchyRebindsTheTracksAfterIt) {
    Driver d;
    World& w = d.world();
    Entity& root = w.CreateEntity("Panel");
    Entity& sw = w.CreateEntity("Switch", &root.transform());
    sw.SetActive(false);
    sw.AddComponent<Swap>();
    Entity& target = w.CreateEntity("Target", &root.transform());
    Entity& spare = w.CreateEntity("Spare", &root.transform());
    ClipTrack on;
    on.path = "Switch";
    on.active = {{0, true}};
    ClipTrack move;
    move.path = "Target";
    move.position = {{0, {1, 2, 0}}};
    root.AddComponent<Animator>(Looping({on, move}));
    d.Frames(1);
    // The second track, bound before the first switched "Switch" on, drives the new "Target".
    EXPECT_EQ(spare.transform().localPosition().y, 2.0f);
    EXPECT_EQ(target.transform().localPosition().y, 0.0f);
}

// Each change on a track's path between frames: whether the old object is still driven, and
// whether one made to take its place is.
TEST(AnimatorTest, AChangeOnATracksPathBetweenFramesIsFollowed) {
    struct Case {
        const char* change;
        std::function<Entity*(World&, Entity& root, Entity& body, Entity& old)> make;
        bool oldDriven, freshDriven;
    };
    const Case cases[] = {
        {"nothing on the path, something elsewhere",
         [](World& w, Entity&, Entity&, Entity&) {
             w.CreateEntity("Target", &w.CreateEntity("Body").transform());
             return nullptr;
         },
         true, false},
        {"a new object of the name put first",
         [](World& w, Entity&, Entity& body, Entity&) {
             Entity& fresh = w.CreateEntity("Target", &body.transform());
             fresh.transform().SetAsFirstSibling();
             return &fresh;
         },
         false, true},
        {"the object moved away",
         [](World&, Entity& root, Entity&, Entity& old) {
             old.transform().SetParent(&root.transform());
             return nullptr;
         },
         false, false},
        {"a new parent of the name put first",
         [](World& w, Entity& root, Entity&, Entity&) {
             Entity& body = w.CreateEntity("Body", &root.transform());
             body.transform().SetAsFirstSibling();
             return &w.CreateEntity("Target", &body.transform());
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Driver d;
        World& w = d.world();
        Entity& root = w.CreateEntity("Unit");
        Entity& body = w.CreateEntity("Body", &root.transform());
        Entity& old = w.CreateEntity("Target", &body.transform());
        root.AddComponent<Animator>(HoldController());
        d.Frames(1);
        ASSERT_EQ(old.transform().localPosition().y, 2.0f);
        old.transform().SetLocalPosition({});
        Entity* fresh = c.make(w, root, body, old);
        d.Frames(1);
        EXPECT_EQ(old.transform().localPosition().y, c.oldDriven ? 2.0f : 0.0f);
        if (fresh) {
            EXPECT_EQ(fresh->transform().localPosition().y, c.freshDriven ? 2.0f : 0.0f);
        }
    }
}

// Tracks that key a property once hold it at every time, beside a moving one, over an outside
// change, and with the alpha they key: each frame's pose is what the track itself applies then.
TEST(AnimatorTest, PropertiesKeyedOnceHoldTheirValueBesideMovingOnes) {
    struct Case {
        const char* name;
        ClipTrack track;
    };
    const Vec3 lie{1.2f, 0.6f, 1};
    auto track = [](std::vector<ClipKey<Vec3>> position, std::vector<ClipKey<Vec3>> scale, std::vector<ClipKey<float>> alpha) {
        ClipTrack t;
        t.path = "Body";
        t.position = std::move(position);
        t.scale = std::move(scale);
        t.alpha = std::move(alpha);
        return t;
    };
    const Case cases[] = {
        {"both once", track({{0, {0, -0.0f, 0}}}, {{0.3f, lie}}, {})},
        {"position once, scale moving", track({{0.5f, {0, 1, 0}}}, {{0, {1, 1, 1}}, {0.6f, lie}, {1, {1, 1, 1}}}, {})},
        {"scale once, position moving", track({{0, {0, 0, 0}}, {0.5f, {0, 0.25f, 0}}}, {{0, lie}}, {})},
        {"scale once with alpha", track({}, {{0, lie}}, {{0, 0.0f}, {1, 1.0f}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d(0.125f);
        World& w = d.world();
        Entity& unit = w.CreateEntity("Unit");
        Entity& body = w.CreateEntity("Body", &unit.transform());
        auto& picture = body.AddComponent<SpriteRenderer>();
        unit.AddComponent<Animator>(Looping({c.track}));
        Entity& twin = w.CreateEntity("Twin");
        auto& twinPicture = twin.AddComponent<SpriteRenderer>();
        const std::vector<AnimationTarget*> receivers{&twinPicture};
        for (int frame = 0; frame < 12; ++frame) {
            d.Frames(1);
            c.track.Apply(twin, receivers, std::fmod(frame * 0.125f, 1.0f));
            EXPECT_EQ(body.transform().localPosition(), twin.transform().localPosition()) << "frame " << frame;
            EXPECT_EQ(body.transform().localScale(), twin.transform().localScale()) << "frame " << frame;
            EXPECT_EQ(picture.color.a, twinPicture.color.a) << "frame " << frame;
            for (Entity* e : {&body, &twin}) {  // as a hurt pulse would, between two poses
                e->transform().SetLocalScale(0.5f);
                e->transform().SetLocalPosition({3, 3, 3});
            }
        }
    }
}

// A clip that plays once holds its end pose (its start played backwards) once it is over: each
// frame, over an outside change between frames, a speed that turns after the end and a clip of
// no length, the pose is what the track itself applies at the state's time.
TEST(AnimatorTest, AClipPlayedToItsEndKeepsPosingItsEnd) {
    struct Case {
        const char* name;
        float length, stateSpeed;
        int turnAt;  // the frame the animator's speed goes to -1 (-1: never)
    };
    const Case cases[] = {
        {"played forwards", 0.5f, 1, -1},
        {"played backwards", 0.5f, -1, -1},
        {"turned after its end", 0.5f, 1, 7},
        {"turned back after its end", 0.5f, -1, 9},
        {"turned before its end", 0.5f, 1, 2},
        {"of no length", 0, 1, 5},
    };
    ClipTrack track;
    track.path = "Body";
    track.position = {{0, {0, 0, 0}}, {0.25f, {0, 1, 0}}, {0.5f, {0, 0.5f, 0}}};
    track.scale = {{0, {0.8f, 0.8f, 1}}, {0.5f, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = std::make_shared<AnimationClip>();
        clip->length = c.length;
        clip->tracks = {track};
        ControllerBuilder b("once");
        b.State("Once", clip, c.stateSpeed);
        ControllerResult r = b.Build();
        ASSERT_TRUE(r.ok()) << r.error;
        Driver d(0.125f);
        World& w = d.world();
        Entity& unit = w.CreateEntity("Unit");
        Entity& body = w.CreateEntity("Body", &unit.transform());
        auto& a = unit.AddComponent<Animator>(r.controller);
        Entity& twin = w.CreateEntity("Twin");
        float speed = 1;
        for (int frame = 0; frame < 12; ++frame) {
            if (frame == c.turnAt) a.SetSpeed(speed = -1);
            d.Frames(1);
            const float played = std::min(frame * 0.125f, c.length);
            track.Apply(twin, {}, c.stateSpeed * speed < 0 ? c.length - played : played);
            EXPECT_EQ(body.transform().localPosition(), twin.transform().localPosition()) << "frame " << frame;
            EXPECT_EQ(body.transform().localScale(), twin.transform().localScale()) << "frame " << frame;
            for (Entity* e : {&body, &twin}) {  // as another animation would, between two poses
                e->transform().SetLocalScale(0.5f);
                e->transform().SetLocalPosition({3, 3, 3});
            }
        }
    }
}

// A state whose pose is the same at any time still counts its time at the animator's speed,
// leaves at its exit time or on a parameter with the next state's pose, and poses a body that
// takes the name of the one it drove.
TEST(AnimatorTest, APoseThatHoldsStillCountsItsTimeAndLeavesOnTime) {
    const Vec3 lie{1.2f, 0.6f, 1};
    const auto still = [](const char* name, Vec3 scale) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 1;
        ClipTrack t;
        t.path = "Body";
        t.position = {{0, {0, 0, 0}}};
        t.scale = {{0, scale}};
        clip->tracks.push_back(t);
        return clip;
    };
    ControllerBuilder b("sleeper");
    b.Int("key").State("Sleep", still("sleep", lie), 1, true).State("Wake", still("wake", Vec3::One()), 1, true);
    b.State("Late", nullptr);
    b.FromAnyState("Wake").When("key", ConditionMode::Equals, 1);
    b.AddTransition("Sleep", "Late").ExitTime(2.5f);
    ControllerResult r = b.Build();
    ASSERT_TRUE(r.ok()) << r.error;

    struct Case {
        const char* name;
        int wakeAt;      // the frame "key" goes to 1 (-1: never)
        int newBodyAt;   // the frame the body is replaced (-1: never)
        const char* state;  // after 14 frames
        float time;      // its normalised time then
    };
    const Case cases[] = {
        {"sleeps to its exit time", -1, -1, "Late", 0.5f},
        {"woken by its parameter", 4, -1, "Wake", 2.25f},
        {"a new body takes the pose", 7, 3, "Wake", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d(0.25f);
        World& w = d.world();
        Entity& unit = w.CreateEntity("Unit");
        Entity* body = &w.CreateEntity("Body", &unit.transform());
        auto& a = unit.AddComponent<Animator>(r.controller);
        a.SetSpeed(0.5f);
        for (int frame = 0; frame < 14; ++frame) {
            if (frame == 3) a.SetSpeed(1);
            if (frame == c.wakeAt) a.SetInteger("key", 1);
            if (frame == c.newBodyAt) {
                body->SetName("Old Body");
                body = &w.CreateEntity("Body", &unit.transform());
            }
            d.Frames(1);
            if (a.IsInState("Late")) continue;
            EXPECT_EQ(body->transform().localScale(), a.IsInState("Sleep") ? lie : Vec3::One()) << "frame " << frame;
        }
        EXPECT_EQ(a.currentStateName(), c.state);
        EXPECT_NEAR(a.normalizedTime(), c.time, 1e-5);
    }
}

// The animators step in creation order, only those switched on; one switched on or off by an
// earlier one's callback is stepped or skipped that very pass, one made there from the next.
TEST(AnimatorTest, AnimatorsStepInCreationOrderAsSwitchedEvenMidPass) {
    Driver d;
    World& w = d.world();
    std::vector<std::string> log;
    const auto add = [&](const std::string& name) {
        Entity& e = w.CreateEntity(name);
        auto& a = e.AddComponent<Animator>(HoldController());
        const auto note = [&log, name](const std::string&, float) { log.push_back(name); };
        a.onStateEnter.Add(note);
        a.onStateUpdate.Add(note);
        return &e;
    };
    Entity* a = add("A");
    add("B");
    Entity* c = add("C");
    Entity* dd = add("D");
    Entity* e = add("E");
    dd->SetActive(false);
    const auto frame = [&] {
        log.clear();
        d.Frames(1);
        return log;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(frame(), (Names{"A", "B", "C", "E"}));
    bool once = true;
    a->GetComponent<Animator>()->onStateUpdate.Add([&](const std::string&, float) {
        if (!std::exchange(once, false)) return;
        c->SetActive(false);
        dd->SetActive(true);
        w.Destroy(*e);
        add("F");
    });
    EXPECT_EQ(frame(), (Names{"A", "B", "D", "E"})) << "E goes at the end of the frame";
    EXPECT_EQ(frame(), (Names{"A", "B", "D", "F"}));
    c->SetActive(true);
    EXPECT_EQ(frame(), (Names{"A", "B", "C", "D", "F"})) << "back in its place";
}

// With nothing drawn a resting animator is passed over unread, and must still be stepped before
// the kept frame times run out: however those around it are switched, removed or added, each
// keeps the time of one that never rests.
TEST(AnimatorTest, RestingAnimatorsKeepTheTimeOfOnesThatNeverRest) {
    Driver d;
    World& w = d.world();
    struct Pair {
        Animator* resting;
        Animator* awake;
    };
    std::vector<Pair> pairs;
    const auto add = [&] {
        Pair p{};
        for (Animator** a : {&p.resting, &p.awake}) {
            *a = &w.CreateEntity("Unit").AddComponent<Animator>(HoldController());
            (*a)->cullUnseenPose = a == &p.resting;
        }
        pairs.push_back(p);
    };
    for (int i = 0; i < 140; ++i) add();  // past two words of slots
    for (int frame = 0; frame < 700; ++frame) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const bool off = i % 7 == 3 && frame >= 100 && frame < 350;
            for (Animator* a : {pairs[i].resting, pairs[i].awake}) a->entity().SetActive(!off);
        }
        if (frame == 200)
            for (std::size_t i = pairs.size(); i-- > 0;)
                if (i % 11 == 5) {
                    w.Destroy(pairs[i].resting->entity());
                    w.Destroy(pairs[i].awake->entity());
                    pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
                }
        if (frame == 260)
            for (int i = 0; i < 30; ++i) add();
        d.LongFrame(0.01f + 0.003f * static_cast<float>(frame % 13));  // frame times that differ
    }
    for (const Pair& p : pairs) EXPECT_EQ(p.resting->normalizedTime(), p.awake->normalizedTime());
}
