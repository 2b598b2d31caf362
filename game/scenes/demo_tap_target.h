#pragma once
// A sprite that answers taps: a press and release on its collider (found with a ray from the
// main camera through the screen point) that moved less than kTapSlop pixels makes it hop and
// puff and play its sound, and counts the tap.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {
struct PointerEvent;
}

namespace game {

class DemoTapTarget : public eng::Component {
public:
    static constexpr float kTapSlop = 24.0f;  // pixels
    static constexpr float kHopSeconds = 0.35f;

    int taps() const { return taps_; }
    eng::Event<int> onTapped;

    void OnCreate() override;

private:
    void OnPointer(const eng::PointerEvent& e);
    bool HitAt(eng::Vec2 screen) const;
    eng::Routine Hop();

    eng::Vec2 pressedAt_;
    bool pressed_ = false;
    bool hopping_ = false;
    int taps_ = 0;
};

}  // namespace game
