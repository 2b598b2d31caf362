#pragma once
// The designer curve by which the touch camera's zoom-out limit grows as the map is discovered.
#include <functional>

#include "engine/core/curve.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/presentation/touch_camera_control.h"

namespace game {

class Camera_ZoomRange : public eng::Component {
  public:
    static constexpr float kCheatLimit = 40;
    static constexpr float kUnboundedMinimum = 9999;  // a zoom minimum above it means "no limit"
    static constexpr float kLargestWanted = 38;
    static constexpr float kSpringMargin = 2;

    // Discovered share of the map (0..1) to the share of the zoom range the limit may use.
    eng::Curve camZoomCurve = eng::Curve::Linear(0, 0, 1, 1);
    // The size play begins at on the map (a scene value). The limit the touch camera gets never
    // falls below it and kStartZoomOut more, so a player can zoom out from the first view at once,
    // however little is discovered.
    float startZoom = 10;
    static constexpr float kStartZoomOut = 5;

    // The largest size the player can pinch to by the discovered share alone.
    float ZoomOutLimit(bool isCheat, float zoomMin, float zoomRange, float discoveredFraction) const;
    // Makes the touch camera's InitZoom use this rule, and the start zoom as its floor, with the
    // control's cheat switch and the discovered share read at the call.
    void BindTo(Touch_Camera_Control& control, std::function<float()> discoveredFraction);
};

}  // namespace game
