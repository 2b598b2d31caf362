#include "engine/nav/nav_mesh.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/nav/detour_nav.h"
#include "engine/nav/flat_nav.h"
#include "engine/nav/nav_obstacle.h"

namespace eng {

NavMesh::NavMesh(World&) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavGround& ground, const NavMeshSettings& settings) {
    Install(DetourNav::Build(ground, settings), settings);
    return isBuilt();
}

bool NavMesh::BuildFlat(Rect area, const NavMeshSettings& settings) {
    if (!(area.width > 0 && area.height > 0)) {
        Log::Error("NavMesh: the flat ground needs an area");
        Install(nullptr, settings);
        return false;
    }
    Install(std::make_unique<FlatNav>(area, settings.onMeshDistance), settings);
    return true;
}

void NavMesh::Clear() { Install(nullptr, settings_); }

void NavMesh::Install(std::unique_ptr<NavBackend> backend, const NavMeshSettings& settings) {
    backend_ = std::move(backend);
    settings_ = settings;
    // A new mesh holds no obstacle yet: carve the current ones in straight away.
    for (Entry& e : entries_) {
        e.applied.reset();
        e.id = 0;
    }
    ++version_;
    Apply();
}

// --- queries -------------------------------------------------------------------------

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, NavHit& hit) const {
    Vec3 nearest;
    if (!backend_ || !backend_->FindNearest(point, maxDistance, nearest)) return false;
    hit.position = nearest;
    hit.distance = Vec2::Distance({point.x, point.z}, {nearest.x, nearest.z});
    return true;
}

bool NavMesh::IsOnMesh(Vec3 point) const {
    Vec3 nearest;
    return backend_ && backend_->FindNearest(point, settings_.onMeshDistance, nearest);
}

NavPathStatus NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path) const {
    if (!backend_) {
        path.Clear();
        return path.status();
    }
    return backend_->FindPath(from, to, path);
}

void NavMesh::FindObstacles(Vec3 point, float distance, std::vector<NavObstacle*>& out) const {
    out.clear();
    for (const Entry& e : entries_)
        if (e.registered && e.obstacle && e.obstacle->WorldShape().GroundDistance(point) <= distance)
            out.push_back(e.obstacle.get());
}

int NavMesh::carvedObstacleCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.applied; }));
}

// --- obstacles -------------------------------------------------------------------------

void NavMesh::Register(NavObstacle& obstacle) {
    for (const Entry& e : entries_)
        if (e.key == &obstacle && e.registered) return;
    Entry e;
    e.obstacle = obstacle;
    e.key = &obstacle;
    entries_.push_back(std::move(e));
    dirty_ = true;
}

void NavMesh::Unregister(const NavObstacle& obstacle) {
    for (Entry& e : entries_)
        if (e.key == &obstacle && e.registered) {
            e.registered = false;
            dirty_ = true;
        }
}

void NavMesh::OnEndFrame(World&) {
    if (dirty_) Apply();
}

bool NavMesh::ApplyEntry(Entry& e) {
    std::optional<NavShape> wanted;
    if (e.registered && e.obstacle && e.obstacle->carve()) wanted = e.obstacle->WorldShape();
    if (wanted == e.applied) return false;
    if (e.applied) backend_->RemoveObstacle(e.id);
    e.id = wanted ? backend_->AddObstacle(*wanted) : 0;
    e.applied = wanted;
    return true;
}

void NavMesh::Apply() {
    dirty_ = false;
    bool changed = false;
    if (backend_)
        for (Entry& e : entries_) changed = ApplyEntry(e) || changed;
    std::erase_if(entries_, [](const Entry& e) { return !(e.registered && e.obstacle) && !e.applied; });
    if (!changed) return;
    backend_->Commit();
    ++version_;
}

}  // namespace eng
