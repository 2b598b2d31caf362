/*
 * Answers path and mesh queries from the agent's own stored position, fetching the world's NavMesh
 * service on each call; Warp alone writes that position, and enabling the agent warps it to the
 * entity.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_mesh.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

bool NavAgent::Warp(Vec3 point) {
    NavHit hit;
    NavMesh& mesh = world().Service<NavMesh>();
    const bool on = mesh.SamplePosition(point, mesh.settings().onMeshDistance, hit);
    position_ = on ? hit.position : point;
    return on;
}

bool NavAgent::IsOnMesh() const { return world().Service<NavMesh>().IsOnMesh(position_); }

bool NavAgent::CalculatePath(Vec3 target, NavPath& path) const {
    if (!isActiveAndEnabled()) {
        // Cleared here because the mesh is not asked, so corners from an earlier call do not
        // remain.
        path.Clear();
        return false;
    }
    return world().Service<NavMesh>().CalculatePath(position_, target, path) != NavPathStatus::Invalid;
}

bool NavAgent::FindsPathTo(Vec3 target) const {
    if (!isActiveAndEnabled()) return false;
    const NavMesh& mesh = world().Service<NavMesh>();
    return mesh.IsOnMesh(position_) && mesh.IsOnMesh(target);
}

void NavAgent::OnEnable() { Warp(transform().position()); }

}  // namespace eng
