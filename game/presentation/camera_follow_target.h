#pragma once
// Glides the camera rig after a moving unit in x and z with a critically damped spring over
// plain frame time, until something drops the target. Requests from accepted requests may follow
// a few times whatever the follow settings say.
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

struct GameSettingData;

class Camera_Follow_Target : public eng::Component, public Holder_Access, public eng::Singleton<Camera_Follow_Target> {
public:
    // Instance (eng::Singleton): the first one created.

    eng::Ref<eng::Entity> target;
    float SmoothTime = 0.3f;
    eng::Vec3 velocity;
    int onRequestFollowTimes = 0;

    static constexpr float kTargetOffsetZ = 1;  // the unit shows a little below the centre

    void OnCreate() override;
    void OnLateUpdate() override;

    void FollowTarget(eng::Entity* t);
    void UnfollowTarget() { target.reset(); }
    void LerpToAndFollowTarget(eng::Entity* t, bool isFromRequestAccepted = false, bool isForce = false);
    void OnRequestToFollowReduce() {
        if (onRequestFollowTimes > 0) --onRequestFollowTimes;
    }

    bool cameraFollowerWorker();
    bool cameraFollowerWorkerOnRequest();
    bool cameraFollowerWorkerOnRequestAccepted();

private:
    const GameSettingData* Settings();
    bool IsAutomaticOrder();
};

}  // namespace game
