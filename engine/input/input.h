#pragma once
// Pointer and touch state for one World, fed by the backend (SDL events, or the test driver)
// and applied at the start of each frame. Screen points are in pixels, origin bottom-left.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/world_service.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct PointerEvent {
    enum class Type { Press, Move, Release, Wheel };
    Type type = Type::Press;
    int id = 0;      // finger id; the mouse is finger 0
    Vec2 position;   // pixels
    float wheel = 0; // wheel steps (Wheel only)
};

class Input : public WorldService {
public:
    explicit Input(World&) {}

    // Backend side: queue events; they apply at the start of the next frame, in order.
    void Push(const PointerEvent& e) { queue_.push_back(e); }

    // Backend side: whether the left Shift key is held (the developer tools read it).
    void SetLeftShift(bool held) { leftShift_ = held; }

    // Game side.
    bool leftShift() const { return leftShift_; }
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerDown() const { return pointerDown_; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    float wheelDelta() const { return wheel_; }

    // Raised while the frame's input is applied, one per queued event.
    Event<const PointerEvent&> onPointer;

    void OnInput(World&) override;

private:
    std::vector<PointerEvent> queue_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    bool pointerDown_ = false;
    float wheel_ = 0;
    bool leftShift_ = false;
};

}  // namespace eng
