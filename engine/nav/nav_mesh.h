#pragma once
// The navigation mesh of a world: built from its ground, carved by switchable obstacles, asked
// for paths by agents. Reach it with world.Service<NavMesh>().
//
// Units and frame: world units on the x-z plane; the ground is flat at y = 0 and every point
// returned has y = 0; heights of query points are ignored. Distances are measured on the
// ground plane.
//
// Obstacle changes (a NavObstacle enabled, disabled, destroyed, reshaped or moved) are applied
// in the animate phase of the frame (after updates and routines). Switches and shape changes made
// later in the frame are applied at its end, moves of an obstacle's transform in the next
// frame's animate phase. So a change made during one frame is seen by every query of the next.
// While changes are held (HoldChanges), they wait across frames and go into the tiles together,
// so a tile many of them touch is rebuilt once; a query first applies what waits.
//
// Limits: see NavMeshSettings (obstacle count, obstacle size in tiles, path length in
// polygons and corners, search nodes). Queries are const, return a status and write into
// caller-owned results; nothing is kept between them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/nav/nav_backend.h"
#include "engine/nav/nav_obstacle_grid.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/nav_shape.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_service.h"

namespace eng {

class NavObstacle;
class World;

// What the mesh keeps of one obstacle.
struct NavObstacleEntry {
    Ref<NavObstacle> obstacle;
    bool registered = true;
    bool pending = false;             // listed for the next apply
    std::optional<NavShape> applied;  // what the mesh holds for it
    NavObstacleId id = 0;
    std::uint64_t order = 0;  // registration order, the order obstacles apply in
    // The ground box of its footprint as last read, and where the grid bins it by that.
    Rect bounds;
    bool unread = false;  // moved or reshaped since: read again before the next search
    bool binned = false;
    std::uint64_t cell = 0;
    std::size_t slot = 0;  // where NavMesh lists it
};

struct NavHit {
    Vec3 position;       // the mesh point found (y = 0)
    float distance = 0;  // from the query point, on the ground plane
};

class NavMesh : public WorldService {
public:
    explicit NavMesh(World& world);
    ~NavMesh() override;

    // --- building ---
    // The Detour mesh of this ground. The enabled obstacles are carved in at once. On bad input
    // (fewer than 3 outline points, no area, unusable settings) logs an error, keeps no mesh
    // and returns false. May be called again; the obstacles carry over.
    // With keepTilesIn, a file name in the data folder (Files::Current()), a ground that never
    // changes is built once: the built tiles are kept there and read back while they are of this
    // ground and these settings. A damaged or outdated file is logged and built over. With
    // shippedTiles, the path of the tiles of this ground made ahead and shipped with the content,
    // those go first (see DetourNav::Build).
    bool Build(const NavGround& ground, const NavMeshSettings& settings = {}, std::string_view keepTilesIn = {},
               std::string_view shippedTiles = {});
    // The flat-plane stand-in (see flat_nav.h): the whole rectangle walkable, straight paths,
    // obstacles ignored. For tests of code that only walks. An empty area logs an error and
    // leaves no mesh.
    bool BuildFlat(Rect area, const NavMeshSettings& settings = {});
    void Clear();  // no mesh: every point is off it
    bool isBuilt() const { return backend_ != nullptr; }
    const NavMeshSettings& settings() const { return settings_; }
    // Changes whenever the mesh does (a build, or obstacle changes applied): unit code can
    // compare it with the value it planned under to know a path may have gone stale.
    std::uint64_t version() const { return version_; }

    // --- queries ---
    // [in] point; [in] maxDistance >= 0; [out] hit, written only on success.
    // Returns whether a mesh point lies within maxDistance of point.
    bool SamplePosition(Vec3 point, float maxDistance, NavHit& hit) const;
    // Whether point is within settings().onMeshDistance of the mesh.
    bool IsOnMesh(Vec3 point) const;
    // [out] path: corners from `from` to `to`, both snapped onto the mesh. Complete, Partial
    // (the target is unreachable: the path ends at the reachable point nearest to it), or
    // Invalid with no corners when `from` or `to` is off the mesh. Returns path.status().
    NavPathStatus CalculatePath(Vec3 from, Vec3 to, NavPath& path) const;
    // [out] out: replaced by the enabled obstacles (carving or not) whose footprint, as it is
    // now, lies within distance of point on the ground plane, in the order they were enabled.
    void FindObstacles(Vec3 point, float distance, std::vector<NavObstacle*>& out) const;
    int carvedObstacleCount() const;  // obstacles in the mesh as last applied

    // While held, the frames apply no obstacle change; releasing applies them all at once and
    // ends the start (the mesh lets go of what only a start reads: NavBackend::FreeStartBuffers).
    void HoldChanges(bool hold);
    // A save point: the tiles built in play are kept in the file beside keepTilesIn (see
    // DetourNav::KeepPlayedTiles), so the next start finds them built.
    void KeepPlayedTiles();
    int tilesBuilt() const;  // tiles built for obstacle changes since the mesh was built
    int tilesRetaken() const;  // and those taken again from the ones built lately instead

    // --- for NavObstacle ---
    void Register(NavObstacle& obstacle);
    void Unregister(const NavObstacle& obstacle);
    // The obstacle's switch or shape changed: applied in the animate phase or at the frame's end.
    void MarkDirty(const NavObstacle& obstacle);
    // Its transform moved: applied in the next animate phase.
    void Moved(const NavObstacle& obstacle);

    void OnAnimate(World&) override;
    void OnEndFrame(World&) override;

private:
    using Entry = NavObstacleEntry;
    void Apply();
    void ApplyHeld() const;  // before a query of a held mesh
    void RemoveGone();  // drops the entries of obstacles gone that the mesh no longer holds (gone_)
    bool ApplyEntry(Entry& entry);  // true when the mesh changed
    void Queue(Entry& entry);
    void Reshaped(Entry& entry) const;
    void ReadFootprints() const;  // the unread ones, binned again
    void Install(std::unique_ptr<NavBackend> backend, const NavMeshSettings& settings);

    std::unique_ptr<NavBackend> backend_;
    NavMeshSettings settings_;
    // In no set order (each knows its slot; order keeps the registration order). Entries stay put
    // in memory (an obstacle holds its own) until their obstacle has left and the mesh no longer
    // holds it.
    std::vector<std::unique_ptr<Entry>> entries_;
    // The registered entries by where their footprints stand, read again only once moved or
    // reshaped, so a search near a point costs what stands near it.
    mutable NavObstacleGrid grid_;
    mutable std::vector<Entry*> unread_;
    mutable std::vector<Entry*> near_;  // scratch of a search
    std::vector<Entry*> pending_;  // to compare with what the mesh holds at the next apply
    std::uint64_t nextOrder_ = 0;
    std::vector<Entry*> gone_;  // found gone by the apply, to drop at its end
    std::uint64_t version_ = 0;
    bool dirty_ = false;
    bool held_ = false;
};

}  // namespace eng
