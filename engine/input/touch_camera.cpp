#include "engine/input/touch_camera.h"

#include <cmath>
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

Static<Ref<TouchCamera>> g_instance;

Vec2 Ground(const Camera& cam, Vec2 screen) {
    Vec3 w = cam.ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.z};
}

// Eases toward a target: the share of the gap closed in dt at the given rate.
float Approach(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }

}  // namespace

TouchCamera* TouchCamera::Instance() { return g_instance.get().get(); }

void TouchCamera::OnCreate() {
    if (!g_instance.get()) g_instance = Ref<TouchCamera>(this);
}

void TouchCamera::OnStart() { onDrag.Invoke(true); }

void TouchCamera::OnDisable() { CancelGestures(); }

void TouchCamera::CancelGestures() {
    EndPan();
    tracking_ = pinching_ = false;
    glide_ = velocity_ = {};
}

void TouchCamera::InitZoom() { zoomMax = zoomOutLimit ? zoomOutLimit() : zoomMin + zoomRange; }

void TouchCamera::OnUpdate() {
    Camera* cam = entity().GetComponent<Camera>();
    if (!cam) return;
    float dt = world().time().unscaledDeltaTime;
    if (inputBlocked && inputBlocked()) {
        CancelGestures();
        return;
    }
    std::vector<const Touch*> fingers;
    if (!countFingers || countFingers())
        for (const Touch& t : world().Service<Input>().touches())
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingers.push_back(&t);

    if (fingers.size() >= 2) {
        Pinch(*cam, *fingers[0], *fingers[1]);
    } else {
        pinching_ = false;
        if (fingers.size() == 1)
            Pan(*cam, *fingers[0], dt);
        else
            Release();
    }
    Wheel(*cam);
    if (fingers.empty()) {
        Glide(dt);
        SpringBack(*cam, dt);
    }
}

// --- pan and glide ------------------------------------------------------------------------

void TouchCamera::Pan(const Camera& cam, const Touch& finger, float dt) {
    if (!tracking_ || fingerId_ != finger.fingerId) {
        EndPan();
        tracking_ = true;
        fingerId_ = finger.fingerId;
        anchor_ = last_ = finger.position;
        velocity_ = glide_ = {};
        return;
    }
    if (!dragging_) {
        if (Vec2::Distance(finger.position, anchor_) < panThreshold) return;
        dragging_ = true;
        onDrag.Invoke(true);
        last_ = anchor_;  // catch up with the whole way the finger went
    }
    Vec2 delta = Ground(cam, last_) - Ground(cam, finger.position);
    MoveBy(delta, overscroll);
    last_ = finger.position;
    // Smoothed, so a finger that stops before lifting leaves little glide.
    if (dt > 0) velocity_ = Vec2::Lerp(velocity_, delta / dt, 0.5f);
}

void TouchCamera::EndPan() {
    if (!dragging_) return;
    dragging_ = false;
    onDrag.Invoke(false);
}

void TouchCamera::Release() {
    if (dragging_ && velocity_.Length() > minGlideSpeed) glide_ = velocity_;
    EndPan();
    tracking_ = false;
    velocity_ = {};
}

void TouchCamera::Glide(float dt) {
    if (glide_.Length() <= minGlideSpeed || OutOfBounds()) {
        glide_ = {};
        return;
    }
    MoveBy(glide_ * dt, overscroll);
    glide_ *= std::exp(-momentumDamping * dt);
}

void TouchCamera::MoveBy(Vec2 delta, float margin) {
    Vec3 p = transform().position();
    p.x += delta.x;
    p.z += delta.y;
    if (bounds) {
        p.x = Clamp(p.x, bounds->x - margin, bounds->xMax() + margin);
        p.z = Clamp(p.z, bounds->y - margin, bounds->yMax() + margin);
    }
    transform().SetPosition(p);
}

bool TouchCamera::OutOfBounds() const {
    if (!bounds) return false;
    Vec3 p = transform().position();
    return p.x < bounds->x || p.x > bounds->xMax() || p.z < bounds->y || p.z > bounds->yMax();
}

// --- zoom ---------------------------------------------------------------------------------

void TouchCamera::Pinch(Camera& cam, const Touch& a, const Touch& b) {
    float spread = Vec2::Distance(a.position, b.position);
    Vec2 mid = (a.position + b.position) * 0.5f;
    if (!pinching_ || pinchIds_[0] != a.fingerId || pinchIds_[1] != b.fingerId) {
        EndPan();
        tracking_ = false;
        pinching_ = true;
        pinchIds_[0] = a.fingerId;
        pinchIds_[1] = b.fingerId;
        lastSpread_ = spread;
        last_ = mid;
        glide_ = {};
        return;
    }
    if (spread > 1 && lastSpread_ > 1)
        ZoomAbout(cam, cam.orthographicSize * lastSpread_ / spread, mid, zoomMin * (1 - zoomOverscroll),
                  zoomMax * (1 + zoomOverscroll));
    MoveBy(Ground(cam, last_) - Ground(cam, mid), overscroll);  // both fingers moving together pan
    lastSpread_ = spread;
    last_ = mid;
}

void TouchCamera::Wheel(Camera& cam) {
    Input& input = world().Service<Input>();
    float steps = input.wheelDelta();
    if (steps == 0) return;
    ZoomAbout(cam, cam.orthographicSize * std::pow(1 + wheelStep, -steps), input.pointerPosition(), zoomMin, zoomMax);
}

void TouchCamera::ZoomAbout(Camera& cam, float size, Vec2 screenPoint, float lo, float hi) {
    // A size set outside the limits by a script is never snapped; gestures only bring it back.
    float current = cam.orthographicSize;
    size = Clamp(size, std::min(lo, current), std::max(hi, current));
    if (!std::isfinite(size) || size == current) return;
    Vec2 before = Ground(cam, screenPoint);
    cam.orthographicSize = size;
    MoveBy(before - Ground(cam, screenPoint), overscroll);
    onZoom.Invoke();
}

void TouchCamera::SpringBack(Camera& cam, float dt) {
    float k = Approach(springStrength, dt);
    float size = cam.orthographicSize, target = Clamp(size, zoomMin, std::max(zoomMin, zoomMax));
    if (size != target) {
        cam.orthographicSize = std::fabs(target - size) < 1e-3f ? target : size + (target - size) * k;
        onZoom.Invoke();
    }
    if (!bounds) return;
    Vec3 p = transform().position();
    Vec2 goal{Clamp(p.x, bounds->x, bounds->xMax()), Clamp(p.z, bounds->y, bounds->yMax())};
    Vec2 gap{goal.x - p.x, goal.y - p.z};
    if (gap.SqrLength() == 0) return;
    MoveBy(gap.SqrLength() < 1e-6f ? gap : gap * k, overscroll);
}

}  // namespace eng
