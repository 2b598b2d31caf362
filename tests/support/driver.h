#pragma once
// Headless test driver: a world with a test wall clock, stepped frame by frame, with pointer
// and app events injected as a platform would send them.
#include <memory>

#include "engine/backends/headless/headless_runner.h"
#include "engine/core/static_registry.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace testing_support {

class Driver {
public:
    explicit Driver(float step = eng::HeadlessRunner::kDefaultStep)
        : clock_(std::make_shared<eng::TestClock>()), world_(std::make_unique<eng::World>()),
          runner_(*world_, step) {
        eng::StaticRegistry::ResetAll();
        eng::WallClock::Install(clock_);
    }
    ~Driver() {
        world_.reset();
        eng::StaticRegistry::ResetAll();
        eng::WallClock::UseSystem();
    }

    eng::World& world() { return *world_; }
    eng::TestClock& clock() { return *clock_; }
    eng::HeadlessRunner& runner() { return runner_; }

    void Frames(std::int64_t n) { runner_.StepFrames(n); }
    void Seconds(double s) { runner_.RunSeconds(s); }
    void LongFrame(float dt) { runner_.StepOnce(dt); }

    // App events arrive before the next frame, in the order sent.
    void Pause() { world_->SendAppEvent(eng::AppEvent::Pause); }
    void Resume() { world_->SendAppEvent(eng::AppEvent::Resume); }
    void FocusLost() { world_->SendAppEvent(eng::AppEvent::FocusLost); }
    void FocusGained() { world_->SendAppEvent(eng::AppEvent::FocusGained); }
    void Quit() { world_->SendAppEvent(eng::AppEvent::Quit); }

    // Pointer, in screen pixels.
    void Press(eng::Vec2 p, int finger = 0) { Push(eng::PointerEvent::Type::Press, p, finger); }
    void Move(eng::Vec2 p, int finger = 0) { Push(eng::PointerEvent::Type::Move, p, finger); }
    void Release(eng::Vec2 p, int finger = 0) { Push(eng::PointerEvent::Type::Release, p, finger); }
    // Press and release on the next two frames.
    void Tap(eng::Vec2 p) {
        Press(p);
        Frames(1);
        Release(p);
        Frames(1);
    }

private:
    void Push(eng::PointerEvent::Type t, eng::Vec2 p, int finger) {
        eng::PointerEvent e;
        e.type = t;
        e.position = p;
        e.id = finger;
        world_->Service<eng::Input>().Push(e);
    }

    std::shared_ptr<eng::TestClock> clock_;
    std::unique_ptr<eng::World> world_;
    eng::HeadlessRunner runner_;
};

}  // namespace testing_support
