#pragma once
// The designer curve by which the touch camera's zoom-out limit grows as the map is discovered.
#include <functional>

#include "engine/core/curve.h"
#include "engine/core/static_registry.h"
#include "engine/input/touch_camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"

namespace game {

class Camera_ZoomRange : public eng::Component, public eng::Singleton<Camera_ZoomRange> {
public:
    static constexpr float kCheatLimit = 40;
    static constexpr float kUnboundedMinimum = 9999;  // a zoom minimum above it means "no limit"
    static constexpr float kLargestWanted = 38;
    static constexpr float kSpringMargin = 2;

    // The first one created.
    // Instance (eng::Singleton): the first one created.

    // Discovered share of the map (0..1) to the share of the zoom range the limit may use.
    eng::Curve camZoomCurve = eng::Curve::Linear(0, 0, 1, 1);

    // The largest size the player can pinch to.
    float ZoomOutLimit(bool isCheat, float zoomMin, float zoomRange, float discoveredFraction) const;
    // Makes the touch camera's InitZoom use this rule with the discovered share read at the call.
    void BindTo(eng::TouchCamera& touchCamera, std::function<float()> discoveredFraction);

    void OnCreate() override;
};

}  // namespace game
