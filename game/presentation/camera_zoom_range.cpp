/*
 * Works out how far the player may zoom out and installs that rule as a callback on the touch
 * camera, so the cheat switch, zoom range and discovered share are read afresh at each call.
 */
#include "game/presentation/camera_zoom_range.h"

#include <algorithm>

namespace game {

float Camera_ZoomRange::ZoomOutLimit(bool isCheat, float zoomMin, float zoomRange, float discoveredFraction) const {
    if (isCheat) return zoomMin > kUnboundedMinimum ? zoomMin + kSpringMargin : kCheatLimit;
    const float wanted = zoomMin + camZoomCurve.Evaluate(discoveredFraction) * zoomRange;
    // With the default linear curve, zoomMin 5, zoomRange 20 and half the map discovered, wanted
    // is 15 and the limit 17; a wanted 50 is cut to 38 and gives 40.
    float capped = std::min(wanted, kLargestWanted);
    if (zoomMin > wanted) capped = zoomMin;
    return capped + kSpringMargin;
}

void Camera_ZoomRange::BindTo(Touch_Camera_Control& control, std::function<float()> discoveredFraction) {
    if (!control.touchCamera) return;
    eng::Ref<Camera_ZoomRange> self(this);
    eng::Ref<Touch_Camera_Control> ctl(&control);
    control.touchCamera->zoomOutLimit = [self, ctl, discovered = std::move(discoveredFraction)] {
        const float fraction = discovered ? discovered() : 0.0f;
        eng::TouchCamera* cam = ctl ? ctl->touchCamera.get() : nullptr;
        // The callback can be called after either component is gone, so both refs are tested each
        // time.
        if (!self || !cam) return kCheatLimit;
        const float byDiscovery = self->ZoomOutLimit(ctl->isCheat, cam->zoomMin, cam->zoomRange, fraction);
        // With startZoom 10 the result is at least 15, even when the discovered share alone gives
        // 7.
        return std::max(byDiscovery, self->startZoom + kStartZoomOut);
    };
}

}  // namespace game
