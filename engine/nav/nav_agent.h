#pragma once
// A unit's handle on the world's NavMesh. It never moves by itself: it keeps a position of its
// own, set by Warp, from which it computes paths; unit code moves the entity along the corners
// and warps the agent to wherever the unit stands before asking again.
#include "engine/nav/nav_path.h"
#include "engine/scene/component.h"

namespace eng {

class NavAgent : public Component {
public:
    // Units per second. Kept for the unit code that walks the paths; nothing here uses it.
    float speed() const { return speed_; }
    void SetSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }
    // World units. The mesh keeps NavMeshSettings::agentRadius clear for every agent; this one
    // is for the unit code (spacing, stopping short).
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    // The agent's own position (y = 0 once on the mesh).
    Vec3 position() const { return position_; }
    // Puts the agent at point, snapped onto the mesh when it is on it, and returns whether it
    // is. Off the mesh the agent still moves there (so a caller can step it back towards the
    // mesh), but paths from there find nothing.
    bool Warp(Vec3 point);
    bool IsOnMesh() const;
    // [in] target; [out] path from position() to target (see NavMesh::CalculatePath).
    // Returns whether a path was found, complete or partial. A disabled agent (or one on an
    // inactive entity) finds none.
    bool CalculatePath(Vec3 target, NavPath& path) const;
    // Whether CalculatePath(target) would find a path, complete or partial: the agent and the
    // target both on the mesh. No search is made, so a draw of points that only asks this pays
    // two nearest-polygon lookups where a path pays a search.
    bool FindsPathTo(Vec3 target) const;

    // Takes the entity's position when it becomes active and enabled.
    void OnEnable() override;

private:
    float speed_ = 3.5f;
    float radius_ = 0.4f;
    Vec3 position_;
};

}  // namespace eng
