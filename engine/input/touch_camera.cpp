/*
 * Pans and zooms an orthographic camera over the world's x/z plane from touches and the wheel.
 * Each update sends two or more fingers to the pinch, one to the pan and none to the release; the
 * wheel comes next, and glide and the spring back to the limits run only with no finger down.
 * Position changes all pass through MoveBy, which applies the area limits. Pan and pinch share
 * last_, so each change of gesture records a fresh starting point before it moves anything.
 */
#include "engine/input/touch_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

Static<Ref<TouchCamera>> g_instance;

// World z is carried in the result's y, the layout MoveBy expects of its delta.
Vec2 Ground(const Camera& cam, Vec2 screen) {
    Vec3 w = cam.ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.z};
}

// Eases toward a target: the share of the gap closed in dt at the given rate.
float Approach(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }

}  // namespace

TouchCamera* TouchCamera::Instance() { return g_instance.get().get(); }

void TouchCamera::OnCreate() {
    // The first camera created keeps the handle for as long as it is set; later ones do not
    // replace it.
    if (!g_instance.get()) g_instance = Ref<TouchCamera>(this);
}

void TouchCamera::OnStart() { onDrag.Invoke(true); }

void TouchCamera::OnDisable() { CancelGestures(); }

// Unlike Release, this leaves no glide behind; listeners still get the closing onDrag(false) if a
// drag was under way.
void TouchCamera::CancelGestures() {
    EndPan();
    tracking_ = pinching_ = false;
    glide_ = velocity_ = {};
}

void TouchCamera::InitZoom() { zoomMax = zoomOutLimit ? zoomOutLimit() : zoomMin + zoomRange; }

void TouchCamera::OnUpdate() {
    Camera* cam = entity().GetComponent<Camera>();
    if (!cam) return;
    // Unscaled, so the camera still glides and springs back while timeScale is 0.
    float dt = world().time().unscaledDeltaTime;
    if (inputBlocked && inputBlocked()) {
        CancelGestures();
        return;
    }
    // These point into Input's own list, so they are good for this update only; across frames a
    // finger is known by its id.
    std::vector<const Touch*> fingers;
    if (!countFingers || countFingers())
        for (const Touch& t : world().Service<Input>().touches())
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingers.push_back(&t);

    if (fingers.size() >= 2) {
        Pinch(*cam, *fingers[0], *fingers[1]);
    } else {
        // Makes the next two-finger frame start over with a new spread instead of zooming by the
        // change since the old one.
        pinching_ = false;
        if (fingers.size() == 1)
            Pan(*cam, *fingers[0], dt);
        else
            Release();
    }
    Wheel(*cam);
    if (fingers.empty()) {
        // A glide may carry the camera into the overscroll margin; SpringBack starts pulling it
        // back in the same frame, and the next Glide stops there.
        Glide(*cam, dt);
        SpringBack(*cam, dt);
    }
}

// --- pan and glide ------------------------------------------------------------------------

void TouchCamera::Pan(const Camera& cam, const Touch& finger, float dt) {
    // A new finger, or the one left after a pinch, only sets the anchor this frame, so the view
    // does not jump.
    if (!tracking_ || fingerId_ != finger.fingerId) {
        EndPan();
        tracking_ = true;
        fingerId_ = finger.fingerId;
        anchor_ = last_ = finger.position;
        velocity_ = glide_ = {};
        return;
    }
    if (!dragging_) {
        // Measured from the first touch point, not the last frame, so a slow drag gets past the
        // threshold too.
        if (Vec2::Distance(finger.position, anchor_) < panThreshold) return;
        dragging_ = true;
        onDrag.Invoke(true);
        last_ = anchor_;  // catch up with the whole way the finger went
    }
    // Old point minus new: the camera goes against the finger, which keeps the same ground under
    // it.
    Vec2 delta = Ground(cam, last_) - Ground(cam, finger.position);
    MoveBy(cam, delta, overscroll);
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
    // Has to come before EndPan, which clears dragging_. A tap that never passed the threshold
    // leaves no glide.
    if (dragging_ && velocity_.Length() > minGlideSpeed) glide_ = velocity_;
    EndPan();
    tracking_ = false;
    velocity_ = {};
}

void TouchCamera::Glide(const Camera& cam, float dt) {
    if (glide_.Length() <= minGlideSpeed || OutOfBounds(cam)) {
        glide_ = {};
        return;
    }
    MoveBy(cam, glide_ * dt, overscroll);
    // Exponential decay, so the speed lost over a given time does not depend on the frame rate.
    glide_ *= std::exp(-momentumDamping * dt);
}

void TouchCamera::MoveBy(const Camera& cam, Vec2 delta, float margin) {
    const Vec3 from = transform().position();
    Vec3 p = from;
    p.x += delta.x;
    p.z += delta.y;
    if (const std::optional<Rect> held = HeldArea(cam)) {
        p.x = Clamp(p.x, held->x - margin, held->xMax() + margin);
        p.z = Clamp(p.z, held->y - margin, held->yMax() + margin);
    }
    if (viewAllowed) {
        // orthographicSize is half the view's height; the aspect ratio gives half its width.
        const float hw = cam.orthographicSize * cam.aspect(), hh = cam.orthographicSize;
        auto allowed = [&](Vec3 q) { return viewAllowed(Rect{q.x - hw, q.z - hh, 2 * hw, 2 * hh}); };
        // A view already refused (the start, a zoom) is not held, or it could never leave.
        if (!allowed(p) && allowed(from)) {
            const Vec3 alongX{p.x, p.y, from.z}, alongZ{from.x, p.y, p.z};
            // Slides along the edge of a refused area: a diagonal move keeps its x part if that is
            // allowed, else its z part, else the camera stays put.
            p = allowed(alongX) ? alongX : allowed(alongZ) ? alongZ : from;
        }
    }
    transform().SetPosition(p);
}

std::optional<Rect> TouchCamera::HeldArea(const Camera& cam) const {
    if (!viewBounds) return bounds;
    // The view's half size in from each side; a view larger than the area has its middle only.
    auto inset = [](float lo, float hi, float half) {
        // For sides 0 and 100, a half size of 20 gives 20 to 80; a half size of 60 gives 60 and
        // 40, which cross, so the camera is held at 50.
        const float a = lo + half, b = hi - half;
        return a <= b ? std::pair{a, b} : std::pair{(lo + hi) / 2, (lo + hi) / 2};
    };
    const auto [x0, x1] = inset(viewBounds->x, viewBounds->xMax(), cam.orthographicSize * cam.aspect());
    const auto [z0, z1] = inset(viewBounds->y, viewBounds->yMax(), cam.orthographicSize);
    Rect held{x0, z0, x1 - x0, z1 - z0};
    if (!bounds) return held;
    // Both hold: the position keeps to what they share, or to the view's area where they share nothing.
    const float ix0 = std::max(held.x, bounds->x), ix1 = std::min(held.xMax(), bounds->xMax());
    const float iz0 = std::max(held.y, bounds->y), iz1 = std::min(held.yMax(), bounds->yMax());
    // Areas that only touch count as shared and leave a range of zero width.
    if (ix0 <= ix1 && iz0 <= iz1) held = {ix0, iz0, ix1 - ix0, iz1 - iz0};
    return held;
}

// Compared without the overscroll margin, so a camera inside the margin already counts as out.
bool TouchCamera::OutOfBounds(const Camera& cam) const {
    const std::optional<Rect> held = HeldArea(cam);
    if (!held) return false;
    Vec3 p = transform().position();
    return p.x < held->x || p.x > held->xMax() || p.z < held->y || p.z > held->yMax();
}

// --- zoom ---------------------------------------------------------------------------------

void TouchCamera::Pinch(Camera& cam, const Touch& a, const Touch& b) {
    float spread = Vec2::Distance(a.position, b.position);
    Vec2 mid = (a.position + b.position) * 0.5f;
    if (!pinching_ || pinchIds_[0] != a.fingerId || pinchIds_[1] != b.fingerId) {
        EndPan();
        // last_ now holds the midpoint, so a finger that stays down after the pinch must be
        // anchored anew by Pan.
        tracking_ = false;
        pinching_ = true;
        pinchIds_[0] = a.fingerId;
        pinchIds_[1] = b.fingerId;
        lastSpread_ = spread;
        last_ = mid;
        glide_ = {};
        return;
    }
    // Fingers spreading from 100 to 200 pixels halve the size, zooming in. Spreads of a pixel or
    // less are skipped, as the ratio would be huge or undefined.
    if (spread > 1 && lastSpread_ > 1)
        ZoomAbout(cam, cam.orthographicSize * lastSpread_ / spread, mid, zoomMin * (1 - zoomOverscroll),
                  zoomMax * (1 + zoomOverscroll));
    MoveBy(cam, Ground(cam, last_) - Ground(cam, mid), overscroll);  // both fingers moving together pan
    lastSpread_ = spread;
    last_ = mid;
}

void TouchCamera::Wheel(Camera& cam) {
    Input& input = world().Service<Input>();
    float steps = input.wheelDelta();
    if (steps == 0) return;
    // A power, so steps one way are undone by as many the other way: with wheelStep 0.1, two steps
    // divide the size by 1.21. The wheel gets the plain limits, without the pinch's overscroll.
    ZoomAbout(cam, cam.orthographicSize * std::pow(1 + wheelStep, -steps), input.pointerPosition(), zoomMin, zoomMax);
}

void TouchCamera::ZoomAbout(Camera& cam, float size, Vec2 screenPoint, float lo, float hi) {
    // A size set outside the limits by a script is never snapped; gestures only bring it back.
    float current = cam.orthographicSize;
    // The limits widen to take in the current size: at size 30 with hi 20, a zoom may go down from
    // 30 but not above it.
    size = Clamp(size, std::min(lo, current), std::max(hi, current));
    if (!std::isfinite(size) || size == current) return;
    // Taken before the size changes; the move below then puts the same ground back under the
    // screen point, unless the area limits hold the camera.
    Vec2 before = Ground(cam, screenPoint);
    cam.orthographicSize = size;
    MoveBy(cam, before - Ground(cam, screenPoint), overscroll);
    onZoom.Invoke();
}

void TouchCamera::SpringBack(Camera& cam, float dt) {
    // Asked every still frame, where the camera mostly rests inside its limits: the ease only
    // when there is a way to go.
    float size = cam.orthographicSize, target = Clamp(size, zoomMin, std::max(zoomMin, zoomMax));
    if (size != target) {
        // The last thousandth is closed at once; easing alone would creep on and keep raising
        // onZoom.
        cam.orthographicSize =
            std::fabs(target - size) < 1e-3f ? target : size + (target - size) * Approach(springStrength, dt);
        onZoom.Invoke();
    }
    const std::optional<Rect> held = HeldArea(cam);
    if (!held) return;
    Vec3 p = transform().position();
    Vec2 goal{Clamp(p.x, held->x, held->xMax()), Clamp(p.z, held->y, held->yMax())};
    Vec2 gap{goal.x - p.x, goal.y - p.z};
    if (gap.SqrLength() == 0) return;
    // Given the overscroll margin because the eased steps still lie outside the area; with no
    // margin MoveBy would clamp the first one straight to the edge.
    MoveBy(cam, gap.SqrLength() < 1e-6f ? gap : gap * Approach(springStrength, dt), overscroll);
}

}  // namespace eng
