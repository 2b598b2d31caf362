#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/nav/detour_nav.h"
#include "engine/nav/flat_nav.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/platform/files.h"

namespace eng {

NavMesh::NavMesh(World&) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavGround& ground, const NavMeshSettings& settings, std::string_view keepTilesIn,
                    std::string_view shippedTiles) {
    Files* files = keepTilesIn.empty() ? nullptr : &Files::Current();
    Install(DetourNav::Build(ground, settings, files, keepTilesIn, shippedTiles), settings);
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
    for (auto& e : entries_) {
        e->applied.reset();
        e->id = 0;
        Queue(*e);
    }
    ++version_;
    Apply();
}

// --- queries -------------------------------------------------------------------------

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, NavHit& hit) const {
    ApplyHeld();
    Vec3 nearest;
    if (!backend_ || !backend_->FindNearest(point, maxDistance, nearest)) return false;
    hit.position = nearest;
    hit.distance = Vec2::Distance({point.x, point.z}, {nearest.x, nearest.z});
    return true;
}

bool NavMesh::IsOnMesh(Vec3 point) const {
    ApplyHeld();
    Vec3 nearest;
    return backend_ && backend_->FindNearest(point, settings_.onMeshDistance, nearest);
}

NavPathStatus NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path) const {
    ApplyHeld();
    if (!backend_) {
        path.Clear();
        return path.status();
    }
    return backend_->FindPath(from, to, path);
}

void NavMesh::FindObstacles(Vec3 point, float distance, std::vector<NavObstacle*>& out) const {
    out.clear();
    ReadFootprints();
    grid_.Near({point.x, point.z}, distance, near_);
    // The box is grown a little past the distance, so rounding never drops one the exact test takes.
    const float reach = distance + 1e-3f;
    std::erase_if(near_, [&](const Entry* e) {
        const NavObstacle* obstacle = e->obstacle.get();
        if (!e->registered || !obstacle) return true;
        const Rect& b = e->bounds;
        const Rect box{b.x - reach, b.y - reach, b.width + 2 * reach, b.height + 2 * reach};
        return !box.Contains({point.x, point.z}) || obstacle->WorldShape().GroundDistance(point) > distance;
    });
    std::sort(near_.begin(), near_.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    for (const Entry* e : near_) out.push_back(e->obstacle.get());
}

void NavMesh::Reshaped(Entry& e) const {
    if (e.unread) return;
    e.unread = true;
    unread_.push_back(&e);
}

void NavMesh::ReadFootprints() const {
    for (Entry* e : unread_) {
        e->unread = false;
        const NavObstacle* obstacle = e->obstacle.get();
        if (!e->registered || !obstacle) continue;
        e->bounds = obstacle->WorldShape().GroundBounds();
        grid_.Place(*e);
    }
    unread_.clear();
}

int NavMesh::carvedObstacleCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e->applied.has_value(); }));
}

// --- obstacles -------------------------------------------------------------------------

void NavMesh::Register(NavObstacle& obstacle) {
    if (obstacle.navEntry_) return;
    auto e = std::make_unique<Entry>();
    e->obstacle = obstacle;
    e->order = ++nextOrder_;
    obstacle.navEntry_ = e.get();
    Queue(*e);
    Reshaped(*e);
    e->slot = entries_.size();
    entries_.push_back(std::move(e));
    dirty_ = true;
}

void NavMesh::Unregister(const NavObstacle& obstacle) {
    Entry* e = obstacle.navEntry_;
    if (!e) return;
    obstacle.navEntry_ = nullptr;
    e->registered = false;
    grid_.Remove(*e);
    Queue(*e);
    dirty_ = true;
}

void NavMesh::MarkDirty(const NavObstacle& obstacle) {
    if (obstacle.navEntry_) {
        Reshaped(*obstacle.navEntry_);
        Queue(*obstacle.navEntry_);
    }
    dirty_ = true;
}

void NavMesh::Moved(const NavObstacle& obstacle) {
    if (!obstacle.navEntry_) return;
    Reshaped(*obstacle.navEntry_);
    Queue(*obstacle.navEntry_);
}

void NavMesh::Queue(Entry& e) {
    if (e.pending) return;
    e.pending = true;
    pending_.push_back(&e);
}

void NavMesh::OnAnimate(World&) {
    if (!held_) Apply();
}

void NavMesh::OnEndFrame(World&) {
    if (dirty_ && !held_) Apply();
}

void NavMesh::HoldChanges(bool hold) {
    held_ = hold;
    if (held_) return;
    Apply();
    // What a start holds back comes in at once: the start is over.
    if (backend_) backend_->FreeStartBuffers();
}

void NavMesh::KeepPlayedTiles() {
    if (backend_) backend_->KeepPlayedTiles();
}

int NavMesh::tilesBuilt() const { return backend_ ? backend_->tilesBuilt() : 0; }
int NavMesh::tilesRetaken() const { return backend_ ? backend_->tilesRetaken() : 0; }

// The held changes are what the mesh is taken to hold already, so a query applies them first.
void NavMesh::ApplyHeld() const {
    if (held_ && !pending_.empty()) const_cast<NavMesh*>(this)->Apply();
}

bool NavMesh::ApplyEntry(Entry& e) {
    const bool live = e.registered && e.obstacle;
    std::optional<NavShape> wanted;
    // One that carves nothing leaves its moves unread: none needs applying till carving is
    // switched on, which queues it, and its world shape stays stale till read.
    if (live && e.obstacle->carve()) wanted = e.obstacle->WorldShape();
    const bool changed = wanted != e.applied;
    if (changed) {
        if (e.applied) backend_->RemoveObstacle(e.id);
        e.id = wanted ? backend_->AddObstacle(*wanted) : 0;
        e.applied = wanted;
    }
    if (!live && !e.applied) gone_.push_back(&e);
    return changed;
}

// Each in the place of the last, so a frame that drops a few costs a few, however many stand.
void NavMesh::RemoveGone() {
    // Out of the unread list in one pass: a start drops thousands it never read.
    bool unread = false;
    for (Entry* e : gone_) unread = std::exchange(e->unread, false) || unread;
    if (unread) std::erase_if(unread_, [](const Entry* e) { return !e->unread; });
    for (Entry* e : gone_) {
        grid_.Remove(*e);
        const std::size_t slot = e->slot;
        if (slot + 1 != entries_.size()) {
            entries_[slot] = std::move(entries_.back());
            entries_[slot]->slot = slot;
        }
        entries_.pop_back();
    }
    gone_.clear();
}

void NavMesh::Apply() {
    dirty_ = false;
    if (!backend_ || pending_.empty()) return;
    // Only what changed, in registration order as a pass over every obstacle would meet it.
    std::sort(pending_.begin(), pending_.end(),
              [](const Entry* a, const Entry* b) { return a->order < b->order; });
    bool changed = false;
    for (Entry* e : pending_) {
        e->pending = false;
        changed = ApplyEntry(*e) || changed;
    }
    pending_.clear();
    RemoveGone();
    if (!changed) return;
    backend_->Commit();
    ++version_;
}

}  // namespace eng
