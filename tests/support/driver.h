#pragma once
// Headless test driver: a world with a test wall clock, stepped frame by frame, with pointer
// and app events injected as a platform would send them; it can tap a scene object and read
// the save file of the data folder.
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/headless/headless_runner.h"
#include "engine/core/static_registry.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"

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
    // Taps where the main camera sees the object's position; false (and no tap) without a
    // main camera.
    bool TapObject(const eng::Entity& object) {
        const eng::Camera* cam = eng::Camera::Main();
        if (!cam) return false;
        const eng::Vec3 s = cam->WorldToScreenPoint(object.transform().position());
        Tap({s.x, s.y});
        return true;
    }
    // Taps the centre of a canvas element (a button); false (and no tap) when it has no rect.
    bool TapUI(const eng::Entity& element) {
        const eng::UIRect* rect = element.GetComponent<eng::UIRect>();
        if (!rect) return false;
        const eng::Rect r = rect->screenRect();
        Tap({r.x + r.width / 2, r.y + r.height / 2});
        return true;
    }
    // The record written in the data folder's `file` (a save is SaveT{}, then the file's keys),
    // or nullopt when the file is missing or does not parse. Use: ReadSave<game::Save>().
    template <class SaveT>
    std::optional<SaveT> ReadSave(const std::string& file = SaveT::kSaveFile) const {
        std::optional<std::string> text = eng::Files::Current().ReadText(file);
        if (!text) return std::nullopt;
        std::optional<SaveT> out(std::in_place);
        if (!eng::json::ReadOverwrite(*text, *out).ok) return std::nullopt;
        return out;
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
