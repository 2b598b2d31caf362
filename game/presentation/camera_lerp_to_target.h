#pragma once
// Moves the camera rig to a point in x and z (its height stays): plain moves over game time for
// game code and the hint areas, and the intro's timed moves and tracking over plain frame time.
// The newest request always wins; the old move stops where it is.
#include <functional>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class Camera_Lerp_To_Target : public eng::Component, public eng::WorldInstance<Camera_Lerp_To_Target> {
public:
    // Of(world) (eng::WorldInstance): the last one created.

    eng::Vec3 target;
    eng::Curve animationCurve = eng::Curve::EaseInOut(0, 0, 1, 1);
    float currentLerpTimer = 0;
    float lerpTimer = 1;
    eng::RoutineHandle timerCoroutine;
    eng::RoutineHandle cutSceneTimerCoroutine;
    eng::RoutineHandle trackingCoroutine;

    static constexpr float kTrackApproachSeconds = 0.4f;
    static constexpr eng::Vec3 kEndCutscenePosition{0, 0, 1.5f};  // y is kept

    void OnCreate() override;

    void LerpTo(eng::Vec3 center, float time = 1.0f, std::function<void()> callback = {});
    void ForceSetPositionTo(eng::Vec3 center);
    // A plain move is under way (toward `target`).
    bool IsGliding() const { return timerCoroutine.IsRunning(); }
    // Hint areas: the follow target is dropped first; range is not used.
    void Request_Panel_onHintArea(eng::Vec3 center, float range, float time);
    // The intro's camera: a move after a real-time delay, tracking of a moving target, the end.
    void Cutscene_onCameraLerp(eng::Entity* targetNode, eng::Vec3 offset, float time, float delayTimer);
    void Cutscene_onCameraTrack(eng::Entity* targetNode, eng::Vec3 offset, float time, float delayTimer);
    void Cutscene_onEndCutscene();

private:
    void StopMoves();
    void SetGround(eng::Vec3 start, eng::Vec3 goal, float blend);
    eng::Routine PlainMove(std::function<void()> callback);
    eng::Routine CutsceneMove(float time, float delayTimer);
    eng::Routine Tracking(eng::Ref<eng::Entity> targetNode, eng::Vec3 offset, float time);
};

}  // namespace game
