/*
 * Converts between world, viewport and screen points for a camera that looks down, and finds the
 * main camera. Each camera registers with the render service on creation and leaves it on
 * destruction, and Main searches that list. Screen conversions go through viewport coordinates,
 * where 0.5 is the centre; Mapping copies the same numbers out for repeated use.
 */
#include "engine/render/camera.h"

#include "engine/render/render_service.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_placement.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    const RenderService* service = World::Current().FindService<RenderService>();
    if (!service) return nullptr;
    for (Camera* c : service->cameras())
        if (c->isActiveAndEnabled() && !c->entity().isDestroying() && c->entity().CompareTag(kMainTag)) return c;
    return nullptr;
}

// Cameras are listed with the render service so that finding the main one does not walk every
// component of the world twice a frame.
void Camera::OnCreate() { world().Service<RenderService>().Add(*this); }

void Camera::OnDestroy() {
    // Looked up without creating it, as there may be no service left to leave.
    if (auto* s = world().FindService<RenderService>()) s->Remove(*this);
}

const Screen& Camera::screen() const {
    if (!screen_) screen_ = &const_cast<World&>(world()).Service<Screen>();
    return *screen_;
}

int Camera::pixelWidth() const { return screen().width(); }
int Camera::pixelHeight() const { return screen().height(); }
float Camera::aspect() const { return screen().aspect(); }

Rect Camera::GroundRect() const {
    Vec3 p = transform().position();
    float hw = halfWidth(), hh = orthographicSize;
    // The rectangle's y is world z, since the ground plane is x-z.
    return {p.x - hw, p.z - hh, hw * 2, hh * 2};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 p = transform().position();
    // Viewport z is a distance downwards, so it is taken from the height. With orthographicSize 5,
    // a viewport y of 1 lands 5 units above the camera's z, and 0 lands 5 below.
    return {p.x + (v.x - 0.5f) * 2 * halfWidth(), p.y - v.z, p.z + (v.y - 0.5f) * 2 * orthographicSize};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    Vec3 p = transform().position();
    float hw = halfWidth(), hh = orthographicSize;
    // A view without width or height maps to the centre instead of dividing by zero.
    return {hw > 0 ? (w.x - p.x) / (2 * hw) + 0.5f : 0.5f, hh > 0 ? (w.z - p.z) / (2 * hh) + 0.5f : 0.5f, p.y - w.y};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    return ViewportToWorldPoint({s.x / pixelWidth(), s.y / pixelHeight(), s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 v = WorldToViewportPoint(w);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

float Camera::pixelsPerUnit() const {
    // 1000 pixels of height at orthographicSize 5 show 10 units, so 100 pixels each.
    return orthographicSize > 0 ? pixelHeight() / (2 * orthographicSize) : 0.0f;
}

ScreenMapping Camera::Mapping() const {
    return {transform().position(), halfWidth(), orthographicSize, static_cast<float>(pixelWidth()),
            static_cast<float>(pixelHeight())};
}

// As WorldToScreenPoint maps the ground point (v.x, 0, v.y), to the bit.
Vec2 ScreenMapping::ViewToScreen(Vec2 v) const {
    const float x = halfWidth > 0 ? (v.x - position.x) / (2 * halfWidth) + 0.5f : 0.5f;
    const float y = halfHeight > 0 ? (v.y - position.z) / (2 * halfHeight) + 0.5f : 0.5f;
    return {x * pixelWidth, y * pixelHeight};
}

Rect ScreenMapping::ViewToScreen(const Rect& v) const {
    Vec2 lo = ViewToScreen(Vec2{v.x, v.y});
    // Mapping both corners and subtracting gives the size without the camera's offset.
    Vec2 hi = ViewToScreen(Vec2{v.xMax(), v.yMax()});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 Camera::SpriteScreenPoint(Vec3 world) const { return ViewToScreen(ViewPoint(world)); }

Ray Camera::ScreenPointToRay(Vec2 s) const {
    // The view is orthographic, so each ray points straight down and only its origin, nearClip
    // below the camera, varies with the pixel.
    return {ScreenToWorldPoint({s.x, s.y, nearClip}), {0, -1, 0}};
}

}  // namespace eng
