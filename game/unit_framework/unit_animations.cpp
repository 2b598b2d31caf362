/*
 * Builds the animator controllers for workers, beasts and the King from keyframes written in code.
 * Clip wraps position and scale keys into a one-track clip, a table of rows pairs each clip with a
 * state name and a value of the integer parameter "key", and Build turns the table into states and
 * transitions. Game code then picks a pose by setting "key". Worker and beast controllers are
 * built once and shared, while the King's is built per call because its keys depend on his home
 * position.
 */
#include "game/unit_framework/unit_animations.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/controller_builder.h"
#include "engine/core/log.h"

namespace game::unit_animations {
namespace {

using Keys = std::vector<eng::ClipKey<eng::Vec3>>;

// The key lists come by value, so a caller can pass the same list, such as still or unit, to
// several clips and each clip owns its copy.
eng::ClipPtr Clip(const std::string& name, float length, Keys position, Keys scale) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    eng::ClipTrack track;
    track.path = kBodyPath;
    track.position = std::move(position);
    track.scale = std::move(scale);
    clip->tracks.push_back(std::move(track));
    return clip;
}

struct Row {
    const char* state;
    int key;
    eng::ClipPtr clip;
    bool loop;
};

// One state a row, each entered from any state when "key" equals its key; the first row's state
// is the default.
template <std::size_t N>
eng::ControllerPtr Build(eng::ControllerBuilder& b, const Row (&rows)[N]) {
    for (const Row& r : rows) b.State(r.state, r.clip, 1, r.loop);
    for (const Row& r : rows) b.FromAnyState(r.state).When("key", eng::ConditionMode::Equals, r.key);
    // Named outright because the builder may already hold other states: King adds its landing
    // state before calling Build, and that one must not become the default.
    b.DefaultState(rows[0].state);
    eng::ControllerResult result = b.Build();
    // The first row's clip name tells which controller failed; rows without clips, as the King's,
    // log an empty name.
    if (!result.ok()) eng::Log::Error("unit_animations >> " + std::string(rows[0].clip ? rows[0].clip->name : "") + " >> " + result.error);
    return result.controller;
}

eng::Vec3 Up(float y) { return {0, y, 0}; }
eng::Vec3 S(float x, float y) { return {x, y, 1}; }

// A bob for walking, lower and slower while carrying; a swing that leans in and squashes at
// the strike, halfway through.
eng::ControllerPtr Worker() {
    // The strike keys are fractions of the action length, so they move with it: at 1.0 seconds the
    // body is drawn back at 0.4, strikes at 0.5 and is upright again at 1.0.
    const float a = kWorkerActionLength;
    // Single-key tracks hold one value for the whole clip. They let a clip that animates only
    // scale or only position still set the other to neutral.
    const Keys still{{0, Up(0)}};
    const Keys unit{{0, S(1, 1)}};
    const Keys breathe{{0, S(1, 1)}, {0.6f, S(1.03f, 0.97f)}, {1.2f, S(1, 1)}};
    const Keys bob{{0, Up(0)}, {0.15f, Up(0.25f)}, {0.3f, Up(0)}};
    const Keys carryBob{{0, Up(0)}, {0.2f, Up(0.12f)}, {0.4f, Up(0)}};
    const Keys carrySquash{{0, S(1.05f, 0.95f)}};
    const Keys swingPos{{0, Up(0)}, {a * 0.4f, eng::Vec3{-0.1f, 0.3f, 0}}, {a * 0.5f, eng::Vec3{0.2f, 0, 0}}, {a, Up(0)}};
    const Keys swingScale{{0, S(1, 1)}, {a * 0.4f, S(0.95f, 1.08f)}, {a * 0.5f, S(1.12f, 0.88f)}, {a, S(1, 1)}};
    const Keys lieDown{{0, S(1.2f, 0.6f)}};
    const Keys fall{{0, S(1, 1)}, {0.5f, S(1.3f, 0.3f)}};

    eng::ControllerBuilder b("Worker");
    b.Int("key").Int("idleRandom");
    // Every key value must be unique within the table, since each row is entered from any state on
    // equality. Dead is the one row that does not loop, so the body stays collapsed after the fall
    // instead of standing up again.
    const Row rows[] = {
        {"Idle", 0, Clip("worker_idle", 1.2f, still, breathe), true},
        {"Walk", 1, Clip("worker_walk", 0.3f, bob, unit), true},
        {"Action", 2, Clip("worker_action", a, swingPos, swingScale), true},
        {"Walk Carry", 3, Clip("worker_walk_carry", 0.4f, carryBob, carrySquash), true},
        {"Idle Newcomer", 4, Clip("worker_idle_newcomer", 1.2f, still, breathe), true},
        {"Walk Newcomer", 5, Clip("worker_walk_newcomer", 0.3f, bob, unit), true},
        {"Walk Carry Newcomer", 6, Clip("worker_walk_carry_newcomer", 0.4f, carryBob, carrySquash), true},
        {"Dead", 99, Clip("worker_dead", 0.5f, still, fall), false},
        {"Sleep", 100, Clip("worker_sleep", 1.0f, still, lieDown), true},
    };
    return Build(b, rows);
}

// A trot for walking, a lunge that hits halfway, an angry sway while it waits between blows, and
// a fall.
eng::ControllerPtr Beast() {
    // With 0.8 seconds the beast draws back at 0.32, lands the blow at 0.4 and has returned at
    // 0.8.
    const float a = kBeastActionLength;
    const Keys still{{0, Up(0)}};
    const Keys unit{{0, S(1, 1)}};
    const Keys breathe{{0, S(1, 1)}, {0.8f, S(1.02f, 0.98f)}, {1.6f, S(1, 1)}};
    const Keys trot{{0, Up(0)}, {0.12f, Up(0.15f)}, {0.25f, Up(0)}};
    const Keys lungePos{{0, Up(0)}, {a * 0.4f, eng::Vec3{-0.15f, 0.1f, 0}}, {a * 0.5f, eng::Vec3{0.25f, 0, 0}}, {a, Up(0)}};
    const Keys lungeScale{{0, S(1, 1)}, {a * 0.4f, S(0.92f, 1.06f)}, {a * 0.5f, S(1.1f, 0.92f)}, {a, S(1, 1)}};
    const Keys sway{{0, Up(0)}, {0.3f, eng::Vec3{0.05f, 0, 0}}, {0.6f, Up(0)}};
    const Keys fall{{0, S(1, 1)}, {0.5f, S(1.3f, 0.3f)}};

    eng::ControllerBuilder b("Beast");
    b.Int("key");
    // Keys 0, 1, 2 and 99 mean the same as in the worker's table; 7 belongs to the beast alone,
    // and the worker's carrying, newcomer and sleep keys have no row here.
    const Row rows[] = {
        {"Idle", 0, Clip("beast_idle", 1.6f, still, breathe), true},
        {"Walk", 1, Clip("beast_walk", 0.25f, trot, unit), true},
        {"Action", 2, Clip("beast_action", a, lungePos, lungeScale), true},
        {"Idle Aggro", 7, Clip("beast_idle_aggro", 0.6f, sway, unit), true},
        {"Dead", 99, Clip("beast_dead", 0.5f, still, fall), false},
    };
    return Build(b, rows);
}

}  // namespace

eng::ControllerPtr King(eng::Vec3 home) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "king_fall_and_jump";
    clip->length = 0.9f;
    eng::ClipTrack track;  // the King's picture itself
    // The keys replace the local position, so home is added to each of them. For a home height of
    // 2 the picture starts at 10, touches down at 2 after 0.6 seconds, hops to 2.6 and settles at
    // 2 after 0.9.
    track.position = {{0, home + Up(kKingFallHeight)}, {0.6f, home}, {0.75f, home + Up(0.6f)}, {0.9f, home}};
    track.scale = {{0, S(1, 1)}, {0.6f, S(1.15f, 0.85f)}, {0.75f, S(0.95f, 1.05f)}, {0.9f, S(1, 1)}};
    clip->tracks.push_back(std::move(track));

    eng::ControllerBuilder b("King");
    b.Int("key");
    // Build makes transitions for its own rows only, so no value of "key" leads into this state;
    // it has to be entered by its name.
    b.State(kKingLandingState, clip);
    // Standing and waiting to be collected keep the picture as the layout draws it.
    const Row rows[] = {{"Idle", 0, nullptr, false}, {"Collect", 2, nullptr, false}};
    return Build(b, rows);
}

eng::ControllerPtr Controller(const std::string& name) {
    // Built on the first call and kept for the rest of the run. All units of a kind share the same
    // controller object, so changing it changes all of them.
    static const eng::ControllerPtr worker = Worker();
    static const eng::ControllerPtr beast = Beast();
    if (name == "Beast") return beast;
    if (name != "Worker") eng::Log::Warning("unit_animations >> Controller >> unknown controller: " + name);
    return worker;
}

}  // namespace game::unit_animations
