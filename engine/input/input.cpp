/*
 * Turns the pointer events queued since the last frame into this frame's touch list, pointer
 * position and wheel total. Old touches are aged first, then the events are applied in order, each
 * announced through onPointer once its effect is in place. An ended touch stays listed for the
 * rest of its frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace eng {

void Input::OnInput(World&) {
    // Touches that ended last frame go; the rest become stationary until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    wheel_ = 0;
    // Taken out of the member first, so an event pushed by an onPointer handler waits for the next
    // frame instead of growing the list being walked.
    auto events = std::move(queue_);
    queue_.clear();
    for (const PointerEvent& e : events) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        switch (e.type) {
            case PointerEvent::Type::Press:
                if (it == touches_.end()) touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
                pointerDown_ = true;
                break;
            case PointerEvent::Type::Move:
                if (it != touches_.end()) {
                    // Adds up over the frame: moves of 3 and 4 pixels report 7.
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    // A touch that starts and moves in one frame still reports Began.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Type::Release:
                if (it != touches_.end()) {
                    it->position = e.position;
                    it->phase = TouchPhase::Ended;
                }
                // Stays true while another finger is down.
                pointerDown_ = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
                    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
                });
                break;
            case PointerEvent::Type::Wheel: wheel_ += e.wheel; break;
        }
        if (e.type != PointerEvent::Type::Wheel) pointer_ = e.position;
        onPointer.Invoke(e);
    }
}

}  // namespace eng
