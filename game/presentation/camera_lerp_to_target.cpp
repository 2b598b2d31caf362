/*
 * Moves the camera over the ground along an easing curve, for plain moves, cutscene moves and
 * tracking. Each kind is a routine with its own handle, but they share currentLerpTimer and the
 * camera's position, so a new move stops all three before it starts. SetGround places every
 * animated step.
 */
#include "game/presentation/camera_lerp_to_target.h"

#include <utility>

#include "engine/core/time.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/debugger.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/touch_camera_control.h"

namespace game {

void Camera_Lerp_To_Target::OnCreate() {
    SetInstance();
    Listen(Cinematic_State::onCameraLerp, [this](eng::Entity* t, eng::Vec3 offset, float time, float delay) {
        Cutscene_onCameraLerp(t, offset, time, delay);
    });
    Listen(Cinematic_State::onCameraTrack, [this](eng::Entity* t, eng::Vec3 offset, float time, float delay) {
        Cutscene_onCameraTrack(t, offset, time, delay);
    });
    Listen(Cinematic_State::onEndCutscene, [this] { Cutscene_onEndCutscene(); });
    // A pan of the player's takes the camera out of a plain move at once.
    Listen(Touch_Camera_Control::onDrag, [this](bool isDragging, int) {
        // Only the plain move is stopped; cutscene moves and tracking run on during a drag.
        if (isDragging) StopRoutine(timerCoroutine);
    });
}

void Camera_Lerp_To_Target::StopMoves() {
    StopRoutine(timerCoroutine);
    StopRoutine(cutSceneTimerCoroutine);
    StopRoutine(trackingCoroutine);
}

void Camera_Lerp_To_Target::SetGround(eng::Vec3 start, eng::Vec3 goal, float blend) {
    eng::Vec3 p = eng::Vec3::Lerp(start, goal, blend);
    // The height is read afresh and kept, so the y of start and goal has no effect.
    eng::Vec3 cam = transform().position();
    transform().SetPosition({p.x, cam.y, p.z});
}

// The callback runs only when the move reaches its end; a move that is replaced or stopped by a
// drag never calls it.
void Camera_Lerp_To_Target::LerpTo(eng::Vec3 center, float time, std::function<void()> callback) {
    target = center;
    lerpTimer = time;
    StopMoves();
    timerCoroutine = StartRoutine(PlainMove(std::move(callback)));
}

void Camera_Lerp_To_Target::ForceSetPositionTo(eng::Vec3 center) {
    // A move left running would overwrite the new position at its next step.
    StopMoves();
    transform().SetPosition({center.x, transform().position().y, center.z});
}

void Camera_Lerp_To_Target::Request_Panel_onHintArea(eng::Vec3 center, float range, float time) {
    // A follow still on would pull the camera toward its unit in every late update, against this
    // move.
    if (Camera_Follow_Target* follow = Camera_Follow_Target::Of(world())) follow->UnfollowTarget();
    LerpTo(center, time);
}

eng::Routine Camera_Lerp_To_Target::PlainMove(std::function<void()> callback) {
    currentLerpTimer = 0;
    eng::Vec3 start = transform().position();
    target.y = start.y;
    while (currentLerpTimer < lerpTimer) {
        // Advanced before the curve is read, so the last step falls at or past the end: a 1 s move
        // with 0.4 s frames reads the curve at 0.4, 0.8 and 1.2.
        currentLerpTimer += Debugger::GameDeltaTime();
        SetGround(start, target, animationCurve.Evaluate(currentLerpTimer / lerpTimer));
        co_await eng::NextFrame{};
    }
    if (callback) callback();
}

void Camera_Lerp_To_Target::Cutscene_onCameraLerp(eng::Entity* targetNode, eng::Vec3 offset, float time,
                                                  float delayTimer) {
    if (!targetNode) return;
    // The goal is fixed at the request; if the node moves during the delay or the move, the camera
    // does not follow it.
    target = targetNode->transform().position() + offset;
    StopMoves();
    cutSceneTimerCoroutine = StartRoutine(CutsceneMove(time, delayTimer));
}

eng::Routine Camera_Lerp_To_Target::CutsceneMove(float time, float delayTimer) {
    co_await eng::WaitRealSeconds(delayTimer);
    currentLerpTimer = 0;
    // Read after the delay, so the move begins where the camera is by then.
    eng::Vec3 start = transform().position();
    target.y = start.y;
    while (currentLerpTimer < time) {
        currentLerpTimer += eng::Time::Get().deltaTime;
        SetGround(start, target, animationCurve.Evaluate(currentLerpTimer / time));
        co_await eng::NextFrame{};
    }
}

void Camera_Lerp_To_Target::Cutscene_onCameraTrack(eng::Entity* targetNode, eng::Vec3 offset, float time,
                                                   float delayTimer) {
    StopMoves();
    trackingCoroutine = StartRoutine(Tracking(eng::Ref<eng::Entity>(targetNode), offset, time));
}

// Approaches the node, then stays on it. The node's position is read in each frame, and both loops
// end once the node is gone.
eng::Routine Camera_Lerp_To_Target::Tracking(eng::Ref<eng::Entity> targetNode, eng::Vec3 offset, float time) {
    currentLerpTimer = 0;
    eng::Vec3 start = transform().position();
    while (currentLerpTimer < kTrackApproachSeconds && targetNode) {
        currentLerpTimer += eng::Time::Get().deltaTime;
        eng::Vec3 goal = targetNode->transform().position() + offset;
        SetGround(start, goal, animationCurve.Evaluate(currentLerpTimer / kTrackApproachSeconds));
        co_await eng::NextFrame{};
    }
    // The hold has its own clock, so a time of 2 s gives about 2.4 s of tracking in all.
    currentLerpTimer = 0;
    while (currentLerpTimer < time && targetNode) {
        currentLerpTimer += eng::Time::Get().deltaTime;
        eng::Vec3 goal = targetNode->transform().position() + offset;
        // With start and goal the same, the camera sits exactly on the goal, without easing.
        SetGround(goal, goal, 1);
        co_await eng::NextFrame{};
    }
}

// Camera_Follow_Target hears the same event but waits a frame, so its glide home starts after this
// stop and is not cancelled by it.
void Camera_Lerp_To_Target::Cutscene_onEndCutscene() {
    StopMoves();
    transform().SetPosition({kEndCutscenePosition.x, transform().position().y, kEndCutscenePosition.z});
}

}  // namespace game
