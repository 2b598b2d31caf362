#pragma once
// Changes the play camera's orthographic size smoothly for scripted moments (the intro, the
// museum, the arrival in another world) and sets the size play starts with after the intro.
// Sizes are corrected on screens narrower than 9:16 so that the visible width stays that of a
// 9:16 screen.
#include "engine/core/curve.h"
#include "engine/core/static_registry.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class Camera_Lerp_Zoom : public eng::Component, public eng::WorldInstance<Camera_Lerp_Zoom> {
public:
    static constexpr float kPortraitAspect = 0.5625f;
    static constexpr float kSizeAfterIntro = 17;

    // Of(world) (eng::WorldInstance): the last one created.

    eng::Ref<eng::Camera> m_Camera;
    float zoomAmount = 0;
    eng::Curve animationCurve = eng::Curve::EaseInOut(0, 0, 1, 1);
    float currentLerpTimer = 0;
    float initialCameraZoom = 0;

    float m_InitialCameraZoom() const { return initialCameraZoom; }

    // Zooms to the size over lerpTimer seconds of play time; 0 sets it within the call. A new
    // zoom replaces the running one and starts from the size reached so far.
    void Zoom(float zoomAmount, float lerpTimer);
    // The size for this camera's screen: widened on screens narrower than 9:16.
    float ScreenCorrected(float size) const;
    bool isZooming() const { return zoomCoroutine.IsRunning(); }

    void OnCreate() override;

private:
    void Cutscene_onEndCutscene();
    eng::Routine ZoomRoutine(float lerpTimer);

    eng::RoutineHandle zoomCoroutine;
};

}  // namespace game
