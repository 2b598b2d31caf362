/*
 * Steers the camera toward a chosen unit in each late update, then back to the earlier view or to
 * the framed home view. Follow notes the starting view, and OnLateUpdate moves by a spring until
 * the unit settles, vanishes or automatic order is on. Glides go through Camera_Lerp_To_Target
 * when the world has one; without it the position is set at once.
 */
#include "game/presentation/camera_follow_target.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/play_scene_controller.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/camera_lerp_zoom.h"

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
    // Copied once at creation; from then on the count only falls as requests are accepted.
    if (const GameSettingData* s = Settings()) onRequestFollowTimes = s->cameraFollowOnRequestTimes;
    Listen(Cinematic_State::onEndCutscene, [this] {
        StopRoutine(afterIntro_);
        afterIntro_ = StartRoutine(BackHomeAfterIntro());
    });
}

eng::Routine Camera_Follow_Target::BackHomeAfterIntro() {
    // A frame later: the intro's own end sets its size and place first.
    co_await eng::NextFrame{};
    Camera_Lerp_Zoom* zoom = homeZoom > 0 ? Camera_Lerp_Zoom::Of(world()) : nullptr;
    // The landing after a warp zooms by itself.
    if (!zoom || Play_Scene_Controller::isCameraZoomWorldSwitching) {
        GlideHome();
        co_return;
    }
    // Zoom corrects the size for the screen itself, so it gets the plain one. The glide needs the
    // corrected size, because the camera still has its old size when the goal is worked out.
    zoom->Zoom(homeZoom, kHomeGlideSeconds);
    GlideHome(zoom->ScreenCorrected(homeZoom));
}

// While the count is above zero this gate and the two below are open, even without settings.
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
    Follow(t);
}

void Camera_Follow_Target::LerpToAndFollowTarget(eng::Entity* t, bool isFromRequestAccepted, bool isForce) {
    if (IsAutomaticOrder()) return;
    // Forcing skips the follow settings, but not the automatic order test above.
    if (!isForce &&
        !(isFromRequestAccepted ? cameraFollowerWorkerOnRequestAccepted() : cameraFollowerWorker()))
        return;
    // Only the target is cleared. following_ stays set, so Follow does not take a new from_;
    // UnfollowTarget would lose the first view.
    target.reset();  // a follow taken over keeps the view it began from
    Follow(t);
}

void Camera_Follow_Target::FollowAcceptedRequest(eng::Entity* unit) {
    if (unit) LerpToAndFollowTarget(unit, true, false);
    // Lowered after the follow, since the gate reads the count: with 1 left, this accept still
    // follows and the next one depends on the settings. An accept without a unit uses one up too.
    OnRequestToFollowReduce();
}

void Camera_Follow_Target::Follow(eng::Entity* t) {
    if (!following_) from_ = ViewBeforeFollow();
    target = t;
    following_ = t != nullptr;
    stillFor_ = 0;
    if (t) lastTargetAt_ = t->transform().position();
}

bool Camera_Follow_Target::Settled(eng::Vec3 unit, float dt) {
    constexpr float kStill = 0.01f;  // map units a frame
    // The distance is taken from the last recorded point, not from the last frame, so slow drift
    // still counts as moving: at 0.004 a frame the third frame reaches 0.012 and restarts the
    // wait.
    if (eng::Vec3::Distance(unit, lastTargetAt_) > kStill) {
        lastTargetAt_ = unit;
        stillFor_ = 0;
        return false;
    }
    stillFor_ += dt;
    return stillFor_ >= kSettleSeconds;
}

void Camera_Follow_Target::OnLateUpdate() {
    if (!target) {
        // The unit is gone: the view goes back.
        if (following_) {
            following_ = false;
            GlideBack();
        }
        return;
    }
    if (IsAutomaticOrder()) {
        UnfollowTarget();
        return;
    }
    const float dt = eng::Time::Get().deltaTime;
    eng::Vec3 cam = transform().position();
    eng::Vec3 unit = target->transform().position();
    if (Settled(unit, dt)) {
        UnfollowTarget();
        GlideBack();
        return;
    }
    // Home uses its framed view without a leash; other units are held near from_. Both keep the
    // camera's height.
    const eng::Vec3 goal =
        home && target == home ? HomeView() : Leashed({unit.x, cam.y, unit.z + kTargetOffsetZ});
    transform().SetPosition(
        eng::SmoothDamp(cam, goal, velocity, SmoothTime, std::numeric_limits<float>::infinity(), dt));
}

eng::Vec3 Camera_Follow_Target::ViewBeforeFollow() const {
    const Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Of(world());
    // Taking the present position during a glide would later bring the view back to a point
    // halfway along it.
    if (lerp && lerp->IsGliding()) return {lerp->target.x, transform().position().y, lerp->target.z};
    return transform().position();
}

eng::Vec3 Camera_Follow_Target::Leashed(eng::Vec3 goal) const {
    const eng::Camera* camera = entity().GetComponent<eng::Camera>();
    if (!camera || camera->orthographicSize <= 0) return goal;
    // The orthographic size is half the view's height, so size 17 at aspect 0.5625 lets the goal
    // stray 8.5 in z and about 4.8 in x.
    const float reachZ = camera->orthographicSize * kLeash;
    const float reachX = reachZ * camera->aspect();
    goal.x = std::clamp(goal.x, from_.x - reachX, from_.x + reachX);
    goal.z = std::clamp(goal.z, from_.z - reachZ, from_.z + reachZ);
    return goal;
}

void Camera_Follow_Target::GlideBack() {
    constexpr float kThere = 0.05f;
    const eng::Vec3 cam = transform().position();
    const eng::Vec3 goal{from_.x, cam.y, from_.z};
    if (eng::Vec3::Distance(goal, cam) < kThere) return;
    if (Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Of(world())) lerp->LerpTo(goal, kHomeGlideSeconds);
    else transform().SetPosition(goal);
}

// Works out the centre from the bars' height in map units, with the King's x and the camera's
// height. Without a usable camera it falls back to the King's z plus the fixed offset.
eng::Vec3 Camera_Follow_Target::HomeView(float atSize) const {
    const eng::Vec3 cam = transform().position();
    if (!home) return cam;
    const eng::Vec3 king = home->transform().position();
    float z = king.z + kTargetOffsetZ;
    const eng::Camera* camera = entity().GetComponent<eng::Camera>();
    if (camera && camera->orthographicSize > 0 && camera->pixelsPerUnit() > 0) {
        // The HUD's canvas follows the screen's width; without one, as if it did.
        const float pixelsPerHudUnit =
            hudCanvas ? hudCanvas->scaleFactor()
                      : static_cast<float>(camera->pixelWidth()) / eng::Canvas::kReferenceResolution.x;
        const float size = atSize > 0 ? atSize : camera->orthographicSize;
        // The view is 2 * size map units high over pixelHeight pixels, which turns interface units
        // into map units.
        const float mapPerHudUnit = pixelsPerHudUnit * 2 * size / static_cast<float>(camera->pixelHeight());
        // The lowest centre that keeps the northern bubbles under the upper bar, and the highest
        // that keeps the southern groups over the lower bar; between both when they fit, else
        // the bubbles win.
        const float lowest = king.z + homeNorth + hudTop * mapPerHudUnit - size;
        const float highest = king.z + homeSouth - hudBottom * mapPerHudUnit + size;
        z = lowest <= highest ? (lowest + highest) / 2 : lowest;
    }
    return {king.x, cam.y, z};
}

void Camera_Follow_Target::ShowHome() {
    if (!home) return;
    // ForceSetPositionTo also stops a running move, which would otherwise carry the camera off
    // again in the next frame.
    if (Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Of(world())) lerp->ForceSetPositionTo(HomeView());
    else transform().SetPosition(HomeView());
}

void Camera_Follow_Target::GlideHome(float atSize) {
    if (!home) return;
    constexpr float kThere = 0.05f;
    const eng::Vec3 goal = HomeView(atSize);
    if (eng::Vec3::Distance(goal, transform().position()) < kThere) return;
    if (Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Of(world())) lerp->LerpTo(goal, kHomeGlideSeconds);
    else transform().SetPosition(goal);
}

}  // namespace game
