/*
 * Eases the camera's orthographic size toward a screen-corrected goal, one routine at a time, and
 * sets the size at once when a cutscene ends.
 */
#include "game/presentation/camera_lerp_zoom.h"

#include "game/foundation/cinematic_state.h"
#include "game/foundation/debugger.h"

namespace game {

void Camera_Lerp_Zoom::OnCreate() {
    SetInstance();
    Listen(Cinematic_State::onCameraZoom, [this](float size, float lerpTimer) { Zoom(size, lerpTimer); });
    Listen(Cinematic_State::onEndCutscene, [this] { Cutscene_onEndCutscene(); });
}

float Camera_Lerp_Zoom::ScreenCorrected(float size) const {
    const float aspect = m_Camera ? m_Camera->aspect() : kPortraitAspect;
    // Size 17 at aspect 0.5 becomes 17 * 0.5625 / 0.5 = 19.125, so the half width stays 9.5625.
    return aspect < kPortraitAspect ? size * kPortraitAspect / aspect : size;
}

void Camera_Lerp_Zoom::Zoom(float amount, float lerpTimer) {
    zoomAmount = ScreenCorrected(amount);
    StopRoutine(zoomCoroutine);
    zoomCoroutine = StartRoutine(ZoomRoutine(lerpTimer));
}

eng::Routine Camera_Lerp_Zoom::ZoomRoutine(float lerpTimer) {
    currentLerpTimer = 0;
    if (!m_Camera) co_return;
    const float start = m_Camera->orthographicSize;
    while (currentLerpTimer < lerpTimer) {
        currentLerpTimer += Debugger::GameDeltaTime();
        const float blend = eng::Clamp01(animationCurve.Evaluate(currentLerpTimer / lerpTimer));
        if (m_Camera) m_Camera->orthographicSize = start + (zoomAmount - start) * blend;
        co_await eng::NextFrame{};
    }
    // Lands exactly on the goal, and does the whole change when lerpTimer is 0 and the loop, with
    // its division, is skipped.
    if (m_Camera) m_Camera->orthographicSize = zoomAmount;
}

void Camera_Lerp_Zoom::Cutscene_onEndCutscene() {
    // A zoom still running would overwrite the size set below.
    StopRoutine(zoomCoroutine);
    initialCameraZoom = kSizeAfterIntro;
    if (m_Camera) m_Camera->orthographicSize = ScreenCorrected(kSizeAfterIntro);
}

}  // namespace game
