#pragma once
// A switchable obstacle: while its entity is active and it is enabled (and carve is on), its
// footprint is cut out of the world's NavMesh, grown by the agent radius. Switching, reshaping
// and moving it apply from the next frame (see nav_mesh.h).
//
// Shape in the entity's own frame: center is the offset from the entity, size the full box
// extent or, for a cylinder, (diameter, height, diameter). Both scale with the entity; of its
// rotation only the turn about y counts (boxes turn with it, cylinders do not care).
#include "engine/nav/nav_shape.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace eng {

struct NavObstacleEntry;

class NavObstacle : public Component, public TransformListener {
public:
    explicit NavObstacle(NavShapeKind shape = NavShapeKind::Box, Vec3 size = Vec3::One(), Vec3 center = {})
        : shape_(shape), size_(size), center_(center) {}

    NavShapeKind shape() const { return shape_; }
    void SetShape(NavShapeKind shape);
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size);
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    // Off: the obstacle is still found by NavMesh::FindObstacles but blocks no path.
    bool carve() const { return carve_; }
    void SetCarve(bool carve);

    // The footprint in world space as it is now (kept until the obstacle or its transform changes).
    NavShape WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCreate() override;
    void OnTransformChanged() override;
    ~NavObstacle() override;

private:
    friend class NavMesh;
    void Changed();

    mutable NavObstacleEntry* navEntry_ = nullptr;  // the mesh's entry while registered

    NavShapeKind shape_;
    Vec3 size_;
    Vec3 center_;
    bool carve_ = true;
    mutable NavShape worldShape_;
    mutable bool worldShapeStale_ = true;
};

}  // namespace eng
