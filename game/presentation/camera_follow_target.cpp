#include "game/presentation/camera_follow_target.h"

#include <limits>

#include "engine/core/time.h"
#include "game/foundation/game_settings.h"

namespace game {

const GameSettingData* Camera_Follow_Target::Settings() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    return settings ? &settings->gameSettingData : nullptr;
}

bool Camera_Follow_Target::IsAutomaticOrder() {
    const GameSettingData* s = Settings();
    return s && s->isAutomaticOrder;
}

void Camera_Follow_Target::OnCreate() {
    SetInstanceIfNone();
    if (const GameSettingData* s = Settings()) onRequestFollowTimes = s->cameraFollowOnRequestTimes;
}

bool Camera_Follow_Target::cameraFollowerWorker() {
    const GameSettingData* s = Settings();
    return onRequestFollowTimes > 0 || (s && s->cameraFollowWorker);
}

bool Camera_Follow_Target::cameraFollowerWorkerOnRequest() {
    const GameSettingData* s = Settings();
    return onRequestFollowTimes > 0 || (s && s->cameraFollowOnRequest);
}

bool Camera_Follow_Target::cameraFollowerWorkerOnRequestAccepted() {
    const GameSettingData* s = Settings();
    return onRequestFollowTimes > 0 || (s && s->cameraFollowOnRequestAccepted);
}

void Camera_Follow_Target::FollowTarget(eng::Entity* t) {
    if (IsAutomaticOrder()) return;
    target = t;
}

void Camera_Follow_Target::LerpToAndFollowTarget(eng::Entity* t, bool isFromRequestAccepted, bool isForce) {
    if (IsAutomaticOrder()) return;
    if (!isForce &&
        !(isFromRequestAccepted ? cameraFollowerWorkerOnRequestAccepted() : cameraFollowerWorker()))
        return;
    UnfollowTarget();
    target = t;
}

void Camera_Follow_Target::OnLateUpdate() {
    if (!target) return;
    if (IsAutomaticOrder()) {
        UnfollowTarget();
        return;
    }
    eng::Vec3 cam = transform().position();
    eng::Vec3 unit = target->transform().position();
    eng::Vec3 goal{unit.x, cam.y, unit.z + kTargetOffsetZ};
    transform().SetPosition(eng::SmoothDamp(
        cam, goal, velocity, SmoothTime, std::numeric_limits<float>::infinity(), eng::Time::Get().deltaTime));
}

}  // namespace game
