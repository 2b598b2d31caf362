#pragma once
// A sprite that answers taps on the map: a press and release from the interface's tap surface
// that moved less than kTapSlop pixels and lands on its collider (found with a ray from the main
// camera through the screen point) makes it hop, puff and play its sound, and counts the tap.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
struct PointerData;
class UISurface;
}  // namespace eng

namespace demo {

class DemoTapTarget : public eng::Component {
public:
    static constexpr float kTapSlop = 24.0f;  // pixels
    static constexpr float kHopSeconds = 0.35f;

    eng::Ref<eng::UISurface> surface;

    int taps() const { return taps_; }
    eng::Event<int> onTapped;

    // The hop, puff and sound of a tap.
    void React();

    void OnStart() override;

private:
    void OnRelease(const eng::PointerData& p);
    bool HitAt(eng::Vec2 screen) const;
    eng::Routine Hop();

    bool hopping_ = false;
    int taps_ = 0;
};

}  // namespace demo
