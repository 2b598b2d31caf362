#pragma once
// Glides the camera rig after a moving unit in x and z with a critically damped spring over
// plain frame time, until something drops the target. Requests from accepted requests may follow
// a few times whatever the follow settings say.
// A follow shows the way without losing the view the player had: the camera strays at most
// kLeash of a half view from where the follow began, so the village stays clear of the screen's
// edges, and a follow that ends by itself (the unit has stood still a while, or is gone) glides
// back there. A follow dropped by the player or a panel stays where it is.
// Home is the King, framed so that he and the bubbles of his waiting groups lie between the HUD's
// bars, where they can be tapped: the start view, and where the intro's end brings the view.
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/canvas.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

struct GameSettingData;

class Camera_Follow_Target : public eng::Component, public Holder_Access, public eng::WorldInstance<Camera_Follow_Target> {
public:
    // Of(world) (eng::WorldInstance): the first one created.

    eng::Ref<eng::Entity> target;
    float SmoothTime = 0.3f;
    eng::Vec3 velocity;
    int onRequestFollowTimes = 0;

    static constexpr float kTargetOffsetZ = 1;  // the unit shows a little below the centre
    static constexpr float kSettleSeconds = 1.5f;  // standing still this long ends a follow
    static constexpr float kHomeGlideSeconds = 1;
    static constexpr float kLeash = 0.5f;  // of the half view, each way

    // The King, and the map z his area reaches below and above him (his southern groups, the
    // bubbles over his northern ones).
    eng::Ref<eng::Entity> home;
    float homeSouth = 0, homeNorth = 0;
    // Interface units of the HUD's screen canvas its bars cover at the top and the bottom.
    eng::Ref<eng::Canvas> hudCanvas;
    float hudTop = 0, hudBottom = 0;
    // The size play is seen at: the intro's end zooms out for the scene, then the view comes back
    // to it and home (0: stays as the intro left it).
    float homeZoom = 0;

    void OnCreate() override;
    void OnLateUpdate() override;

    void FollowTarget(eng::Entity* t);
    void UnfollowTarget() {
        target.reset();
        following_ = false;
    }
    // The camera position that frames home at the present zoom (or at `atSize`); where the camera
    // is without a home.
    eng::Vec3 HomeView(float atSize = 0) const;
    // Puts the camera on the home view at once, or glides it there; nothing without a home.
    void ShowHome();
    void GlideHome(float atSize = 0);
    void LerpToAndFollowTarget(eng::Entity* t, bool isFromRequestAccepted = false, bool isForce = false);
    // The camera's part of an accept: follows the unit sent (none: nothing to follow) as the
    // accepted-request settings say, and uses up one of the first accepts that always follow.
    void FollowAcceptedRequest(eng::Entity* unit);
    void OnRequestToFollowReduce() {
        if (onRequestFollowTimes > 0) --onRequestFollowTimes;
    }

    bool cameraFollowerWorker();
    bool cameraFollowerWorkerOnRequest();
    bool cameraFollowerWorkerOnRequestAccepted();

private:
    const GameSettingData* Settings();
    bool IsAutomaticOrder();
    void Follow(eng::Entity* t);
    // A follow ends by itself once its unit has stood still for kSettleSeconds.
    bool Settled(eng::Vec3 unit, float dt);
    // Where the view was headed when the follow began: a running glide's end, else where it is.
    eng::Vec3 ViewBeforeFollow() const;
    // The follow's goal held within the leash around that view.
    eng::Vec3 Leashed(eng::Vec3 goal) const;
    void GlideBack();
    eng::Routine BackHomeAfterIntro();

    eng::RoutineHandle afterIntro_;
    bool following_ = false;  // a follow is on; its target may have gone since
    eng::Vec3 lastTargetAt_;
    eng::Vec3 from_;  // the view the follow began from
    float stillFor_ = 0;
};

}  // namespace game
