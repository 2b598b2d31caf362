/*
 * Keeps an obstacle's world footprint and tells the world's NavMesh when its settings or its
 * transform change. A change only marks the cached shape stale, and WorldShape works it out again
 * when next asked. Enabling registers the obstacle; disabling and destroying both unregister it,
 * and the second call does nothing because the entry is gone by then.
 */
#include "engine/nav/nav_obstacle.h"

#include <cmath>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

void NavObstacle::SetShape(NavShapeKind shape) {
    shape_ = shape;
    Changed();
}

void NavObstacle::SetSize(Vec3 size) {
    size_ = size;
    Changed();
}

void NavObstacle::SetCenter(Vec3 center) {
    center_ = center;
    Changed();
}

void NavObstacle::SetCarve(bool carve) {
    carve_ = carve;
    Changed();
}

void NavObstacle::Changed() {
    worldShapeStale_ = true;
    if (NavMesh* mesh = world().FindService<NavMesh>()) mesh->MarkDirty(*this);
}

NavObstacle::~NavObstacle() {
    transform().RemoveListener(*this);
}

void NavObstacle::OnCreate() {
    transform().AddListener(*this);
}

void NavObstacle::OnTransformChanged() {
    worldShapeStale_ = true;
    if (!navEntry_) return;
    if (NavMesh* mesh = world().FindService<NavMesh>()) mesh->Moved(*this);
}

NavShape NavObstacle::WorldShape() const {
    if (!worldShapeStale_) return worldShape_;
    worldShapeStale_ = false;
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    NavShape s;
    s.kind = shape_;
    s.center = t.TransformPoint(center_);
    // A mirrored scale must not give a negative extent: size 3 at scale -2 becomes 6.
    s.size = {std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y), std::fabs(size_.z * scale.z)};
    // The entity's x axis turned about y by a maps to (cos a, 0, -sin a).
    const Vec3 right = t.rotation() * Vec3::Right();
    // An x axis pointing straight up or down has no heading on the ground, so the yaw keeps its
    // default. With right at (0, 0, -1) it is atan2(1, 0), or 90 degrees.
    if (shape_ == NavShapeKind::Box && (std::fabs(right.x) > 1e-6f || std::fabs(right.z) > 1e-6f))
        s.yawDegrees = std::atan2(-right.z, right.x) * kRad2Deg;
    worldShape_ = s;
    return s;
}

void NavObstacle::OnEnable() { world().Service<NavMesh>().Register(*this); }

void NavObstacle::OnDisable() {
    if (NavMesh* mesh = world().FindService<NavMesh>()) mesh->Unregister(*this);
}

// The world's own tear-down destroys without disabling first.
void NavObstacle::OnDestroy() { OnDisable(); }

}  // namespace eng
