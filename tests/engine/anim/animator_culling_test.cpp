#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/controller_builder.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_scene.h"
#include "engine/render/sprite_renderer.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

using Keys = std::vector<ClipKey<Vec3>>;

ClipPtr BodyClip(const char* name, float length, Keys position, Keys scale) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    ClipTrack t;
    t.path = "Body";
    t.position = std::move(position);
    t.scale = std::move(scale);
    clip->tracks.push_back(std::move(t));
    return clip;
}

// A walk that bobs, a swing that leaves for a fall at an exit time, and a still sleep: each state
// poses the body differently at every time, so a pose written late or for the wrong time shows.
ControllerPtr UnitController() {
    ControllerBuilder b("unit");
    b.Int("key");
    b.State("Walk", BodyClip("walk", 0.3f, {{0, {0, 0, 0}}, {0.15f, {0, 0.25f, 0}}, {0.3f, {0, 0, 0}}},
                             {{0, {1, 1, 1}}, {0.2f, {1.1f, 0.9f, 1}}, {0.3f, {1, 1, 1}}}),
            1, true);
    b.State("Swing", BodyClip("swing", 0.7f, {{0, {0, 0, 0}}, {0.3f, {-0.1f, 0.3f, 0}}, {0.7f, {0.2f, 0, 0}}},
                              {{0, {1, 1, 1}}, {0.5f, {1.12f, 0.88f, 1}}}),
            1.5f, true);
    b.State("Fall", BodyClip("fall", 0.5f, {{0, {0, 0, 0}}}, {{0, {1, 1, 1}}, {0.5f, {1.3f, 0.3f, 1}}}));
    b.State("Sleep", BodyClip("sleep", 1, {{0, {0, 0, 0}}}, {{0, {1.2f, 0.6f, 1}}}), 1, true);
    b.FromAnyState("Swing").When("key", ConditionMode::Equals, 1);
    b.FromAnyState("Sleep").When("key", ConditionMode::Equals, 2);
    b.AddTransition("Swing", "Fall").ExitTime(2.2f);
    ControllerResult r = b.Build();
    EXPECT_TRUE(r.ok()) << r.error;
    return r.controller;
}

struct Unit {
    Entity* root;
    Transform* body;
    Animator* animator;
    std::vector<std::string> log;  // every state event, with its state and time
};

void Build(World& w, Unit& u, bool culls, Color tint, bool hearsUpdates = true) {
    u.root = &w.CreateEntity(culls ? "Culled" : "Always");
    u.body = &render_test::Place(w, "Body", {}, render_test::Square(1), &u.root->transform()).transform();
    u.body->entity().GetComponent<SpriteRenderer>()->color = tint;
    u.animator = &u.root->AddComponent<Animator>(UnitController());
    u.animator->cullUnseenPose = culls;
    const auto note = [&u](const char* kind) {
        return [&u, kind](const std::string& state, float time) {
            u.log.push_back(std::string(kind) + " " + state + " " + std::to_string(time));
        };
    };
    u.animator->onStateEnter.Add(note("enter"));
    u.animator->onStateExit.Add(note("exit"));
    if (hearsUpdates) u.animator->onStateUpdate.Add(note("update"));
}

// Moves the camera in the late update, after the animators have judged what it shows.
struct LateCameraMove : Component {
    std::function<void()> move;
    void OnLateUpdate() override {
        if (move) std::exchange(move, nullptr)();
    }
};

const DrawCommand* Drawn(World& w, Color tint) {
    for (const DrawCommand& c : w.Service<DrawList>().world())
        if (c.color == tint) return &c;
    return nullptr;
}

}  // namespace

// Two units stand at one place, one culling its unseen pose and one always posed, and play the
// same frames. While the culled one cannot be seen its picture keeps the pose it had; its events
// are the other's all along, and from the frame anything may show it, it is posed and drawn as
// the other is, however it came into view.
TEST(AnimatorCullingTest, AnUnseenPoseWaitsAndIsTheAlwaysPosedOneFromItsFirstDraw) {
    const Color red{1, 0, 0, 1}, white = Color::White();
    const Vec3 far{60, 0, 0};
    struct Case {
        const char* name;
        bool drawsAtFirst;  // else the world draws nothing till the reveal
        Vec3 at;            // where the units stand till the reveal
        bool switchedOff;   // the animators are switched off while unseen, before the reveal
        std::function<void(Driver&, Camera&, Unit&, Unit&)> reveal;  // just before the reveal frame
    };
    const auto over = [](Camera& cam, Vec3 at) { cam.transform().SetPosition({at.x, 20, at.z}); };
    const Case cases[] = {
        {"a world that starts to draw", false, {}, false,
         [](Driver& d, Camera&, Unit&, Unit&) { d.world().Service<DrawList>(); }},
        {"the camera moves onto them", true, far, false,
         [&](Driver&, Camera& cam, Unit&, Unit&) { over(cam, far); }},
        {"the camera moves in the late update", true, far, false,
         [&](Driver& d, Camera& cam, Unit&, Unit&) {
             d.world().CreateEntity("mover").AddComponent<LateCameraMove>().move = [&cam, &over, far] { over(cam, far); };
         }},
        {"a state played as the camera moves onto them", true, far, false,
         [&](Driver& d, Camera& cam, Unit& a, Unit& b) {
             d.world().CreateEntity("mover").AddComponent<LateCameraMove>().move = [&cam, &over, &a, &b, far] {
                 a.animator->Play("Walk");
                 b.animator->Play("Walk");
                 over(cam, far);
             };
         }},
        {"they walk into the view", true, far, false,
         [](Driver&, Camera&, Unit& a, Unit& b) {
             a.root->transform().SetPosition({});
             b.root->transform().SetPosition({});
         }},
        {"the camera zooms out over them", true, far, false,
         [](Driver&, Camera& cam, Unit&, Unit&) { cam.orthographicSize = 120; }},
        {"switched off while unseen", true, far, true, [&](Driver&, Camera& cam, Unit&, Unit&) { over(cam, far); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d(0.1f);
        World& w = d.world();
        Entity& eye = w.CreateEntity("camera");
        eye.SetTag(Camera::kMainTag);
        eye.transform().SetPosition({0, 20, 0});
        Camera& cam = eye.AddComponent<Camera>();
        if (c.drawsAtFirst) w.Service<DrawList>();
        Unit always, culled;
        Build(w, always, false, white);
        Build(w, culled, true, red);
        for (Unit* u : {&always, &culled}) u->root->transform().SetPosition(c.at);
        const Vec3 startPosition = culled.body->localPosition(), startScale = culled.body->localScale();
        const int revealAt = 23;
        for (int frame = 0; frame < 40; ++frame) {
            for (Unit* u : {&always, &culled}) {
                if (frame == 4) u->animator->SetInteger("key", 1);   // a swing, falling at its exit time
                if (frame == 20) u->animator->SetInteger("key", 0);  // stays fallen: no way back
                if (frame == 21 && c.switchedOff) u->animator->SetEnabled(false);
                if (frame == 30) u->animator->SetEnabled(true);
                if (frame == 33) u->animator->SetInteger("key", 2);
            }
            if (frame == revealAt) c.reveal(d, cam, always, culled);
            d.Frames(1);
            if (frame < revealAt) {
                EXPECT_EQ(culled.body->localPosition(), startPosition) << "frame " << frame;
                EXPECT_EQ(culled.body->localScale(), startScale) << "frame " << frame;
                continue;
            }
            EXPECT_EQ(culled.body->localPosition(), always.body->localPosition()) << "frame " << frame;
            EXPECT_EQ(culled.body->localScale(), always.body->localScale()) << "frame " << frame;
            const DrawCommand* seen = Drawn(w, white);
            const DrawCommand* late = Drawn(w, red);
            ASSERT_TRUE(seen && late) << "frame " << frame;
            EXPECT_EQ(late->dest, seen->dest) << "frame " << frame;
        }
        EXPECT_EQ(culled.log, always.log);
        EXPECT_EQ(culled.animator->currentStateName(), "Sleep");
    }
}

// Culling units that rest while nothing can fire, beside always-posed twins stepped every frame,
// in a world that draws nothing, over frames of uneven length: one before and one after, in
// stepping order, an animator whose updates read both pairs mid-pass and set a parameter. Times
// read in and out of the pass, states entered and left, and the frames they were at, are the
// twins' to the bit, through a rest longer than the kept frame times, an exit time, a speed and
// a switch-off while resting, and parameters set while they wait.
TEST(AnimatorCullingTest, AResterIsTheEverySteppedOneWhereverItIsReadOrSet) {
    Driver d(0.1f);
    World& w = d.world();
    int frame = 0;
    Unit alwaysBefore, culledBefore, alwaysAfter, culledAfter;
    Build(w, alwaysBefore, false, Color::White(), false);
    Build(w, culledBefore, true, Color::White(), false);
    Entity& readerEntity = w.CreateEntity("reader");
    Animator& reader = readerEntity.AddComponent<Animator>(UnitController());
    Build(w, alwaysAfter, false, Color::White(), false);
    Build(w, culledAfter, true, Color::White(), false);
    const std::vector<std::pair<Unit*, Unit*>> twins{{&alwaysBefore, &culledBefore}, {&alwaysAfter, &culledAfter}};
    const auto exact = [](float v) {
        std::ostringstream s;
        s << std::hexfloat << v;
        return s.str();
    };
    for (auto [always, culled] : twins)
        for (Unit* u : {always, culled}) {
            u->log.clear();
            u->animator->onStateEnter.Add([u, &frame, exact](const std::string& state, float t) {
                u->log.push_back(std::to_string(frame) + " enter " + state + " " + exact(t));
            });
            u->animator->onStateExit.Add([u, &frame, exact](const std::string& state, float t) {
                u->log.push_back(std::to_string(frame) + " exit " + state + " " + exact(t));
            });
        }
    const auto compare = [&](const char* where) {
        for (auto [always, culled] : twins) {
            ASSERT_EQ(exact(culled->animator->normalizedTime()), exact(always->animator->normalizedTime()))
                << where << ", frame " << frame << ", " << culled->animator->currentStateName();
            ASSERT_EQ(culled->animator->currentStateName(), always->animator->currentStateName()) << where << ", frame " << frame;
        }
    };
    // Read now and then only, so the rests run long between.
    const auto readsAt = [&frame](std::initializer_list<int> frames) {
        return std::find(frames.begin(), frames.end(), frame) != frames.end();
    };
    reader.onStateUpdate.Add([&](const std::string&, float) {
        if (readsAt({57, 203, 241, 270, 310, 350, 420})) compare("mid-pass");
        if (frame == 350)
            for (auto [always, culled] : twins)
                for (Unit* u : {always, culled}) u->animator->SetInteger("key", 1);
    });
    for (frame = 0; frame < 480; ++frame) {
        for (auto [always, culled] : twins)
            for (Unit* u : {always, culled}) {
                Animator& a = *u->animator;
                if (frame == 150) a.SetInteger("key", 1);  // a swing, falling at its exit time
                if (frame == 160) a.SetInteger("key", 0);  // it stays fallen
                if (frame == 230) a.SetSpeed(0.5f);
                if (frame == 260) a.SetEnabled(false);
                if (frame == 290) a.SetEnabled(true);
                if (frame == 300) a.SetInteger("key", 2);  // asleep
                if (frame == 360) a.SetInteger("key", 0);
                if (frame == 400) a.Play("Walk");
            }
        d.LongFrame(0.01f + static_cast<float>(frame % 7) * 0.013f);
        if (readsAt({140, 235, 299, 365, 470})) compare("after the frame");
    }
    for (auto [always, culled] : twins) {
        EXPECT_EQ(culled->log, always->log);
        EXPECT_GE(culled->log.size(), 8u);
    }
}
