#pragma once
// Colliders: shapes on an entity that the Physics service queries and tracks trigger contacts
// for. A collider counts while it is active and enabled; its tag and layer are its entity's.
// World placement comes from the Transform: position and rotation of the centre, lossy scale
// of the size. Boxes honour only the turn about y (tilts are ignored); spheres take the largest
// scale axis; capsules turn freely, their radius scaled by the larger of the two other axes.
//
// Physics reads a moved Transform once a frame (before the frame's updates) and on
// SyncTransforms(); a collider that is created, switched on or reshaped is seen by queries at
// once. Still colliders are not read again, and one that only moved is read from its shape's
// offsets to its position (ShapeOffsets), with the same floats the long way gives.
#include <cstdint>

#include "engine/core/random.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace eng {

class Physics;

// A world shape's points less its Transform's position, and the count of the world rotation
// and scale they were made under (Transform::turns): while it holds (the transform only moved),
// the points are the new position plus these, by the sums ComputeWorldShape makes.
struct ShapeOffsets {
    std::uint32_t turns = 0;
    Vec3 centre;       // from the position
    Vec3 halfSegment;  // from the centre to a capsule's end b, and back to its end a
    bool apart = false;  // a capsule's ends; otherwise both are the centre
    bool known = false;  // made since the collider was last reshaped
    // Moves the shape's points to where the transform stands; false, leaving the shape as it
    // was, when the offsets are unknown or the rotation or scale were worked out anew. Inline:
    // the read that follows takes the points from the registers, not from a load that waits on
    // these stores.
    bool Follow(const Transform& t, Shape& shape) const {
        if (!known) return false;
        const Vec3 position = t.position();
        if (t.turns() != turns) return false;
        const Vec3 c = position + centre;
        if (apart) {
            Put(shape.a, c - halfSegment);
            Put(shape.b, c + halfSegment);
        } else {
            Put(shape.a, c);
            Put(shape.b, c);
        }
        return true;
    }

private:
    // By the component, from the registers: a copy of the whole goes through the stack, and its
    // wider loads wait on the narrow stores that made it.
    static void Put(Vec3& to, Vec3 v) {
        to.x = v.x;
        to.y = v.y;
        to.z = v.z;
    }
};

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // A collider for queries only (a tap target, say) takes part in no trigger contact, so its
    // moves cost no pair search.
    bool isQueryOnly() const { return isQueryOnly_; }
    void SetQueryOnly(bool queryOnly);
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);

    // The shape in world space as Physics last read it.
    Shape worldShape() const;
    // Reads the Transform now.
    Shape ComputeWorldShape() const;
    // The same, with the offsets that find it again after a pure move.
    virtual Shape ComputeWorldShape(ShapeOffsets& offsets) const = 0;

    // Creation order among this world's colliders; queries list hits in this order.
    std::uint64_t serial() const { return serial_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void Reshaped();

private:
    friend class Physics;
    Physics* physics_ = nullptr;  // the world's service; it outlives every collider
    std::uint32_t slot_ = 0;
    bool isTrigger_ = false;
    bool isQueryOnly_ = false;
    std::uint64_t serial_ = 0;
    Vec3 center_;
};

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void SetSize(Vec3 s);
    using Collider::ComputeWorldShape;
    Shape ComputeWorldShape(ShapeOffsets& offsets) const override;
    // A point drawn uniformly inside the box: each local axis (x, y, z, in that order) uniform in
    // plus or minus half the size around the centre, placed in the world by the Transform.
    Vec3 RandomPoint(Random& random = Random::Global()) const;

private:
    Vec3 size_ = Vec3::One();
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    using Collider::ComputeWorldShape;
    Shape ComputeWorldShape(ShapeOffsets& offsets) const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float radius() const { return radius_; }
    void SetRadius(float r);
    // Whole length along the axis, end caps included; never shorter than the diameter.
    float height() const { return height_; }
    void SetHeight(float h);
    Axis axis() const { return axis_; }
    void SetAxis(Axis a);
    using Collider::ComputeWorldShape;
    Shape ComputeWorldShape(ShapeOffsets& offsets) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Axis::Y;
};

}  // namespace eng
