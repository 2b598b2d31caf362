/*
 * Turns a collider's local measures and its Transform into a world Shape, and passes changes on to
 * Physics. A setter stores its value first and then notifies, so Physics sees the new state; while
 * physics_ is null the value is only stored. Creation registers the collider and destruction
 * unregisters it, while enabling and disabling only switch whether it is counted.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

float NonNegative(float v) { return v > 0 ? v : 0.0f; }  // also turns NaN into 0

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float AxisOf(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// The world placement read once: position, rotation and lossy scale of the Transform.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    std::uint32_t turns;
    explicit Placement(const Transform& t)
        : position(t.position()), rotation(t.rotation()), scale(t.lossyScale()), turns(t.turns()) {}
    // The point at local is position + Offset(local), as Transform::TransformPoint makes it.
    Vec3 Offset(Vec3 local) const { return rotation * Vec3::Scale(scale, local); }
    // The offsets of a shape whose ends are its centre, the point at local.
    ShapeOffsets OffsetsAt(Vec3 local) const { return {turns, Offset(local), {}, false, true}; }
};

}  // namespace

Shape Collider::ComputeWorldShape() const {
    ShapeOffsets unused;
    return ComputeWorldShape(unused);
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (physics_) physics_->SetTrigger(*this, trigger);
}

void Collider::SetQueryOnly(bool queryOnly) {
    isQueryOnly_ = queryOnly;
    if (physics_) physics_->SetQueryOnly(*this, queryOnly);
}

// Physics answers while physics_ is set; otherwise the shape is worked out from the Transform on
// each call.
Shape Collider::worldShape() const { return physics_ ? physics_->ShapeOf(*this) : ComputeWorldShape(); }

void Collider::SetCenter(Vec3 c) {
    center_ = c;
    Reshaped();
}

void Collider::Reshaped() {
    if (physics_) physics_->Reshaped(*this);
}

void Collider::OnCreate() { world().Service<Physics>().Register(*this); }
void Collider::OnEnable() {
    if (physics_) physics_->SetCounted(*this, true);
}
void Collider::OnDisable() {
    if (physics_) physics_->SetCounted(*this, false);
}
void Collider::OnDestroy() {
    if (physics_) physics_->Unregister(*this);
}

// --- box ---------------------------------------------------------------------------

void BoxCollider::SetSize(Vec3 s) {
    size_ = {NonNegative(s.x), NonNegative(s.y), NonNegative(s.z)};
    Reshaped();
}

Shape BoxCollider::ComputeWorldShape(ShapeOffsets& offsets) const {
    Placement p(transform());
    offsets = p.OffsetsAt(center());
    const Vec3 c = p.position + offsets.centre;
    // A mirroring scale is negative, so Abs keeps the half extents positive: size 2 at scale -3
    // gives 3.
    Vec3 half = Abs(Vec3::Scale(size_, p.scale)) * 0.5f;
    // Only the turn about y counts: take the box's x axis on the ground, or its z axis when x
    // stands upright.
    Vec3 x = p.rotation * Vec3::Right();
    // The limit is on the squared length, so x counts as upright once its ground part is about
    // 0.001 or shorter.
    if (x.x * x.x + x.z * x.z > 1e-6f) return Shape::BoxWithAxis(c, half, x.x, x.z);
    Vec3 z = p.rotation * Vec3::Forward();
    // A quarter turn about y makes an x axis out of z: forward (0, 0, 1) gives (1, 0) on the
    // ground, which is Right.
    return Shape::BoxWithAxis(c, half, z.z, -z.x);
}

Vec3 BoxCollider::RandomPoint(Random& random) const {
    // Taking off 0.5 centres the draw, so a Value of 0.5 lands on the middle of the box and a size
    // of zero always gives offset zero.
    auto offset = [&](float size) { return (random.Value() - 0.5f) * size; };
    float dx = offset(size_.x), dy = offset(size_.y), dz = offset(size_.z);
    return transform().TransformPoint(center() + Vec3{dx, dy, dz});
}

// --- sphere ------------------------------------------------------------------------

void SphereCollider::SetRadius(float r) {
    radius_ = NonNegative(r);
    Reshaped();
}

Shape SphereCollider::ComputeWorldShape(ShapeOffsets& offsets) const {
    Placement p(transform());
    offsets = p.OffsetsAt(center());
    Vec3 s = Abs(p.scale);
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, -3) becomes 1.5.
    return Shape::Sphere(p.position + offsets.centre, radius_ * std::max({s.x, s.y, s.z}));
}

// --- capsule -----------------------------------------------------------------------

void CapsuleCollider::SetRadius(float r) {
    radius_ = NonNegative(r);
    Reshaped();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = NonNegative(h);
    Reshaped();
}

void CapsuleCollider::SetAxis(Axis a) {
    axis_ = a;
    Reshaped();
}

Shape CapsuleCollider::ComputeWorldShape(ShapeOffsets& offsets) const {
    Placement p(transform());
    int i = static_cast<int>(axis_);
    Vec3 s = Abs(p.scale);
    // The radius follows the larger scale of the two axes across the capsule; for i = 1 these are
    // z and x.
    float radius = radius_ * std::max(AxisOf(s, (i + 1) % 3), AxisOf(s, (i + 2) % 3));
    // The height includes both caps, so the radius comes off each half: height 2 and radius 0.5 at
    // scale 1 leave 0.5. A height below twice the radius is held at zero, which puts both ends on
    // the centre.
    float halfSegment = std::max(0.0f, height_ * AxisOf(s, i) * 0.5f - radius);
    Vec3 local = i == 0 ? Vec3::Right() : (i == 1 ? Vec3::Up() : Vec3::Forward());
    offsets = p.OffsetsAt(center());
    // Only the rotation is applied here, because halfSegment already carries the scale along the
    // axis.
    offsets.halfSegment = (p.rotation * local).Normalized() * halfSegment;
    offsets.apart = true;
    Vec3 c = p.position + offsets.centre;
    return Shape::Capsule(c - offsets.halfSegment, c + offsets.halfSegment, radius);
}

}  // namespace eng
