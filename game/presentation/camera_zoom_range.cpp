#include "game/presentation/camera_zoom_range.h"

#include <algorithm>

namespace game {

void Camera_ZoomRange::OnCreate() {
    SetInstanceIfNone();
}

float Camera_ZoomRange::ZoomOutLimit(bool isCheat, float zoomMin, float zoomRange, float discoveredFraction) const {
    if (isCheat) return zoomMin > kUnboundedMinimum ? zoomMin + kSpringMargin : kCheatLimit;
    const float wanted = zoomMin + camZoomCurve.Evaluate(discoveredFraction) * zoomRange;
    float capped = std::min(wanted, kLargestWanted);
    if (zoomMin > wanted) capped = zoomMin;
    return capped + kSpringMargin;
}

void Camera_ZoomRange::BindTo(eng::TouchCamera& touchCamera, std::function<float()> discoveredFraction) {
    eng::Ref<Camera_ZoomRange> self(this);
    eng::Ref<eng::TouchCamera> cam(&touchCamera);
    touchCamera.zoomOutLimit = [self, cam, discovered = std::move(discoveredFraction)](bool isCheat) {
        const float fraction = discovered ? discovered() : 0.0f;
        if (!self || !cam) return kCheatLimit;
        return self->ZoomOutLimit(isCheat, cam->zoomMin, cam->zoomRange, fraction);
    };
}

}  // namespace game
