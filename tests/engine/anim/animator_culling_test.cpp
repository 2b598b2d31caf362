#include <gtest/gtest.h>

#include <functional>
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

void Build(World& w, Unit& u, bool culls, Color tint) {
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
    u.animator->onStateUpdate.Add(note("update"));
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
