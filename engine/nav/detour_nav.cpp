#include "engine/nav/detour_nav.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/nav/nav_layer_packer.h"
#include "engine/nav/nav_tile_file.h"
#include "engine/platform/files.h"

namespace eng {

namespace {

constexpr unsigned short kWalkFlag = 1;
// The tile cache takes at most 64 obstacle requests at a time, queues at most 64 tile rebuilds and
// silently drops the rest; an obstacle touches at most 8 tiles.
constexpr int kMaxRequests = 64;
constexpr int kMaxUpdates = 64;
constexpr int kMaxTouchedTiles = 8;
constexpr int kLayersPerTile = 4;
constexpr float kMeshSearchHeight = 1.0f;  // the mesh lies within a cell or two of y = 0

// Every polygon the tile cache makes is walkable ground.
struct WalkableProcess final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) flags[i] = areas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
    }
};

// The bits of v spread to the even places: two of them interleaved make a Z-curve key.
std::uint64_t InterleaveBits(std::uint32_t v) {
    std::uint64_t x = v;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
    x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | (x << 2)) & 0x3333333333333333ull;
    x = (x | (x << 1)) & 0x5555555555555555ull;
    return x;
}

int Log2Ceil(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

bool SettingsValid(const NavMeshSettings& s, const NavTileGrid& g) {
    const int cells = s.tileCells + 2 * g.borderCells;
    return s.cellSize > 0 && s.cellHeight > 0 && s.agentRadius >= 0 && s.agentHeight > 0 && s.tileCells >= 8 &&
           cells <= 255 && s.maxObstacles > 0 && s.maxSearchNodes > 0 && s.maxSearchNodes < 65535 &&
           s.maxPathPolygons > 0 && s.maxCorners > 0 && s.onMeshDistance >= 0;
}

bool GroundValid(const NavGround& ground) {
    if (ground.outline.size() < 3) return false;
    for (Vec2 p : ground.outline)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const Rect b = ground.Bounds();
    return b.width > 0 && b.height > 0;
}

// A line through a polygon's vertex comes out with that vertex as a corner; a unit should not
// stop and turn there.
void AppendCorner(std::vector<Vec3>& corners, Vec3 c) {
    const size_t n = corners.size();
    if (n >= 2) {
        const Vec3 a = corners[n - 1] - corners[n - 2], b = c - corners[n - 1];
        const float cross = a.x * b.z - a.z * b.x;
        if (std::fabs(cross) <= 1e-4f * a.Length() * b.Length() && Vec3::Dot(a, b) > 0) corners.pop_back();
    }
    corners.push_back(c);
}

}  // namespace

void DetourNav::Deleters::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void DetourNav::Deleters::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void DetourNav::Deleters::operator()(dtTileCache* p) const { dtFreeTileCache(p); }

DetourNav::DetourNav(const NavMeshSettings& settings)
    : settings_(settings), alloc_(std::make_unique<dtTileCacheAlloc>()),
      compressor_(std::make_unique<NavLayerPacker>()), process_(std::make_unique<WalkableProcess>()) {
    filter_.setIncludeFlags(kWalkFlag);
    polys_.resize(settings.maxPathPolygons);
    straight_.resize(settings.maxCorners * 3);
}

DetourNav::~DetourNav() = default;

std::unique_ptr<DetourNav> DetourNav::Build(const NavGround& ground, const NavMeshSettings& settings, Files* files,
                                            std::string_view keepIn, std::string_view shippedTiles) {
    if (!GroundValid(ground)) {
        Log::Error("NavMesh: the ground needs an outline of at least 3 finite points around some area");
        return nullptr;
    }
    std::unique_ptr<DetourNav> nav(new DetourNav(settings));
    if (!nav->Init(ground, files, keepIn, shippedTiles)) return nullptr;
    return nav;
}

bool DetourNav::Init(const NavGround& ground, Files* files, std::string_view keepIn, std::string_view shippedTiles) {
    grid_ = NavTileGrid::For(ground.Bounds(), settings_);
    if (!SettingsValid(settings_, grid_)) {
        Log::Error("NavMesh: unusable settings (cell sizes, tile cells up to 255 with the border, limits)");
        return false;
    }
    if (!Reset()) return false;
    // A shipped file is read by its path as it stands.
    Files anywhere("");
    const bool shipped = !shippedTiles.empty() && anywhere.Exists(shippedTiles);
    const std::uint64_t key = files || shipped ? nav_tile_file::Key(ground, settings_) : 0;
    Kept kept = Kept::Refused;
    if (shipped) kept = AddKeptTiles(ground, anywhere.ReadBytes(shippedTiles), shippedTiles, key);
    if (kept == Kept::Refused && files && files->Exists(keepIn))
        kept = AddKeptTiles(ground, files->ReadBytes(keepIn), keepIn, key);
    if (kept == Kept::Broken) return false;
    fromKept_ = kept == Kept::Used;
    if (!fromKept_) {
        if (!AddTiles(ground)) return false;
        if (files) files->WriteBytes(keepIn, nav_tile_file::Write(key, grid_, Tiles()));
    }
    if (dtStatusFailed(query_->init(mesh_.get(), settings_.maxSearchNodes))) {
        Log::Error("NavMesh: out of memory for the path search");
        return false;
    }
    return true;
}

bool DetourNav::Reset() {
    const int maxTiles = grid_.tilesX * grid_.tilesZ * kLayersPerTile;
    const int tileBits = Log2Ceil(maxTiles);
    const int polyBits = std::min(22 - tileBits, 12);  // 32-bit polygon refs keep 10 bits of salt
    if (polyBits < 8) {
        Log::Error("NavMesh: the ground has too many tiles (" + std::to_string(maxTiles) + "); use larger tiles");
        return false;
    }
    dtNavMeshParams meshParams{};
    meshParams.orig[0] = grid_.originX;
    meshParams.orig[1] = kNavMinY;
    meshParams.orig[2] = grid_.originZ;
    meshParams.tileWidth = meshParams.tileHeight = grid_.tileSize;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;

    dtTileCacheParams cacheParams{};
    cacheParams.orig[0] = grid_.originX;
    cacheParams.orig[1] = kNavMinY;
    cacheParams.orig[2] = grid_.originZ;
    cacheParams.cs = settings_.cellSize;
    cacheParams.ch = settings_.cellHeight;
    cacheParams.width = cacheParams.height = settings_.tileCells;
    cacheParams.walkableHeight = settings_.agentHeight;
    cacheParams.walkableRadius = settings_.agentRadius;
    cacheParams.walkableClimb = grid_.walkableClimb * settings_.cellHeight;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = maxTiles;
    cacheParams.maxObstacles = settings_.maxObstacles;

    // The tile cache goes first: it may point into kept tiles of the mesh's.
    cache_.reset(dtAllocTileCache());
    mesh_.reset(dtAllocNavMesh());
    if (!query_) query_.reset(dtAllocNavMeshQuery());
    if (!mesh_ || !cache_ || !query_ || dtStatusFailed(mesh_->init(&meshParams)) ||
        dtStatusFailed(cache_->init(&cacheParams, alloc_.get(), compressor_.get(), process_.get()))) {
        Log::Error("NavMesh: out of memory for the mesh");
        return false;
    }
    return true;
}

bool DetourNav::AddTiles(const NavGround& ground) {
    std::vector<std::vector<NavTileLayer>> built;
    if (!BuildAllTileLayers(ground, settings_, grid_, *compressor_, built)) {
        Log::Error("NavMesh: building the tiles failed (out of memory)");
        return false;
    }
    bool ok = true;
    for (int tz = 0; tz < grid_.tilesZ; ++tz)
        for (int tx = 0; tx < grid_.tilesX; ++tx) {
            std::vector<NavTileLayer>& layers = built[static_cast<std::size_t>(tz) * grid_.tilesX + tx];
            for (NavTileLayer& layer : layers) {
                if (ok && dtStatusSucceed(cache_->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                    continue;
                dtFree(layer.data);
                ok = false;
            }
            layers.clear();
            if (ok && dtStatusFailed(cache_->buildNavMeshTilesAt(tx, tz, mesh_.get()))) ok = false;
            if (!ok) {
                Log::Error("NavMesh: building tile " + std::to_string(tx) + "," + std::to_string(tz) + " failed");
                for (auto& rest : built) FreeTileLayers(rest);
                return false;
            }
        }
    return true;
}

DetourNav::Kept DetourNav::AddKeptTiles(const NavGround& ground, std::optional<std::vector<std::uint8_t>> bytes,
                                        std::string_view name, std::uint64_t key) {
    std::vector<NavBuiltTile> tiles;
    std::string why = bytes ? nav_tile_file::Read(*bytes, key, grid_, settings_.tileCells, tiles) : "it cannot be read";
    if (why.empty()) {
        // A tile built afresh must come out as kept: this catches a build that changed under the file.
        const int tx = grid_.tilesX / 2, tz = grid_.tilesZ / 2;
        std::vector<NavTileLayer> fresh;
        const bool built = BuildTileLayers(ground, settings_, grid_, tx, tz, *compressor_, fresh);
        const NavBuiltTile& kept = tiles[static_cast<std::size_t>(tz) * grid_.tilesX + tx];
        bool same = built && fresh.size() == kept.layers.size();
        for (std::size_t i = 0; same && i < fresh.size(); ++i)
            same = std::equal(kept.layers[i].begin(), kept.layers[i].end(), fresh[i].data, fresh[i].data + fresh[i].size);
        FreeTileLayers(fresh);
        if (!same) why = "a tile built afresh differs from it";
    }
    if (!why.empty()) {
        Log::Warning("NavMesh: the kept tiles in " + std::string(name) + " are not used (" + why + ")");
        return Kept::Refused;
    }
    kept_ = std::move(*bytes);  // the spans move with the buffer
    if (AddTilesOf(tiles)) return Kept::Used;
    Log::Warning("NavMesh: the kept tiles in " + std::string(name) + " did not go in");
    // They went in part of the way: the tile cache goes first, as it points into them.
    if (!Reset()) return Kept::Broken;
    kept_.clear();
    return Kept::Refused;
}

// As a fresh build adds them: a tile's layers, then the mesh tiles in the order the tile cache
// lists the layers, so the mesh hands out the same references.
bool DetourNav::AddTilesOf(const std::vector<NavBuiltTile>& tiles) {
    for (int tz = 0; tz < grid_.tilesZ; ++tz)
        for (int tx = 0; tx < grid_.tilesX; ++tx) {
            const NavBuiltTile& t = tiles[static_cast<std::size_t>(tz) * grid_.tilesX + tx];
            if (t.layers.size() > kLayersPerTile) return false;
            for (std::span<unsigned char> layer : t.layers)
                if (dtStatusFailed(cache_->addTile(layer.data(), static_cast<int>(layer.size()), 0, nullptr))) return false;
            dtCompressedTileRef refs[kLayersPerTile];
            const int count = cache_->getTilesAt(tx, tz, refs, kLayersPerTile);
            for (int i = 0; i < count; ++i) {
                // The layer number comes from the file; the reader bounds it, and so does this.
                const int layer = cache_->getTileByRef(refs[i])->header->tlayer;
                if (layer < 0 || static_cast<std::size_t>(layer) >= t.meshes.size()) return false;
                const std::span<unsigned char> mesh = t.meshes[static_cast<std::size_t>(layer)];
                if (!mesh.empty() && dtStatusFailed(mesh_->addTile(mesh.data(), static_cast<int>(mesh.size()), 0, 0, nullptr)))
                    return false;
            }
        }
    return true;
}

std::vector<NavBuiltTile> DetourNav::Tiles() {
    std::vector<NavBuiltTile> out(static_cast<std::size_t>(grid_.tilesX) * grid_.tilesZ);
    const dtNavMesh& mesh = *mesh_;
    for (int tz = 0; tz < grid_.tilesZ; ++tz)
        for (int tx = 0; tx < grid_.tilesX; ++tx) {
            NavBuiltTile& t = out[static_cast<std::size_t>(tz) * grid_.tilesX + tx];
            for (int layer = 0;; ++layer) {
                const dtCompressedTile* c = cache_->getTileAt(tx, tz, layer);
                if (!c) break;
                t.layers.emplace_back(c->data, static_cast<std::size_t>(c->dataSize));
                const dtMeshTile* m = mesh.getTileAt(tx, tz, layer);
                t.meshes.push_back(m && m->header ? std::span<unsigned char>(m->data, static_cast<std::size_t>(m->dataSize))
                                                  : std::span<unsigned char>());
            }
        }
    return out;
}

// --- queries -----------------------------------------------------------------------

bool DetourNav::Nearest(Vec3 p, float maxDistance, dtPolyRef& ref, float point[3]) const {
    const float reach = std::max(maxDistance, 1e-3f);
    const float centre[3] = {p.x, 0, p.z};
    const float extents[3] = {reach, kMeshSearchHeight, reach};
    ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(centre, extents, &filter_, &ref, point)) || !ref) return false;
    const float dx = point[0] - p.x, dz = point[2] - p.z;
    // The polygons are quantised to the cell grid; allow a hair over the limit.
    return std::sqrt(dx * dx + dz * dz) <= maxDistance + 1e-4f;
}

bool DetourNav::FindNearest(Vec3 p, float maxDistance, Vec3& nearest) const {
    dtPolyRef ref;
    float point[3];
    if (!Nearest(p, maxDistance, ref, point)) return false;
    nearest = {point[0], 0, point[2]};
    return true;
}

NavPathStatus DetourNav::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    path.Clear();
    dtPolyRef startRef, endRef;
    float start[3], end[3];
    if (!Nearest(from, settings_.onMeshDistance, startRef, start) || !Nearest(to, settings_.onMeshDistance, endRef, end))
        return path.status();
    int count = 0;
    const dtStatus found = query_->findPath(startRef, endRef, start, end, &filter_, polys_.data(), &count,
                                            static_cast<int>(polys_.size()));
    if (dtStatusFailed(found) || count == 0) return path.status();
    bool partial = polys_[count - 1] != endRef;
    // Walk to the point of the last reached polygon nearest to the target.
    if (partial) query_->closestPointOnPoly(polys_[count - 1], end, end, nullptr);
    int corners = 0;
    const dtStatus straight = query_->findStraightPath(start, end, polys_.data(), count, straight_.data(), nullptr,
                                                       nullptr, &corners, settings_.maxCorners);
    if (dtStatusFailed(straight) || corners == 0) return path.status();
    partial = partial || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
    auto& out = path.MutableCorners();
    for (int i = 0; i < corners; ++i) AppendCorner(out, {straight_[i * 3], 0, straight_[i * 3 + 2]});
    path.SetStatus(partial ? NavPathStatus::Partial : NavPathStatus::Complete);
    return path.status();
}

// --- switchable obstacles ------------------------------------------------------------

NavObstacleId DetourNav::AddObstacle(const NavShape& shape) {
    changes_.push_back({nextId_, true, shape});
    return nextId_++;
}

void DetourNav::RemoveObstacle(NavObstacleId id) {
    // An obstacle added and removed before a commit never reaches the tile cache.
    for (auto it = changes_.begin(); it != changes_.end(); ++it)
        if (it->add && it->id == id) {
            changes_.erase(it);
            return;
        }
    changes_.push_back({id, false, {}});
}

void DetourNav::Commit() {
    if (changes_.empty()) return;
    OrderByTile();
    // As many requests at a time as the tile cache takes, so a tile many of them touch is rebuilt
    // once for all of them.
    std::vector<dtCompressedTileRef> touched;
    int requests = 0;
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        const Change& change = changes_[i];
        const bool full = requests == kMaxRequests || static_cast<int>(touched.size()) + kMaxTouchedTiles > kMaxUpdates;
        // The obstacles of a tile go in one batch where they fit, so it is rebuilt once for them.
        const bool tileStarts = i > 0 && change.tile != changes_[i - 1].tile;
        if (full || (tileStarts && static_cast<std::size_t>(requests) + GroupSize(i) > kMaxRequests)) {
            Drain();
            touched.clear();
            requests = 0;
        }
        const dtObstacleRef ref = Submit(change);
        if (!ref) continue;
        ++requests;
        const dtTileCacheObstacle* ob = cache_->getObstacleByRef(ref);
        dtCompressedTileRef tiles[kMaxTouchedTiles];
        int count = 0;
        if (change.add) {
            // What the tile cache will work out when it takes the request.
            float bmin[3], bmax[3];
            cache_->getObstacleBounds(ob, bmin, bmax);
            cache_->queryTiles(bmin, bmax, tiles, &count, kMaxTouchedTiles);
        } else {
            count = ob->ntouched;
            std::copy(ob->touched, ob->touched + count, tiles);
        }
        for (int t = 0; t < count; ++t)
            if (std::find(touched.begin(), touched.end(), tiles[t]) == touched.end()) touched.push_back(tiles[t]);
    }
    Drain();
    changes_.clear();
}

// Removals first, then additions tile by tile along a Z curve over the grid, so a batch covers a
// compact block of tiles: a tile rebuilt for one batch is seldom touched again by the next, as it
// is when batches run along the rows. The mesh comes out the same in any order; only the slots
// the obstacles get differ, and when slots may run out the order decides who is refused, so then
// it stays as it came.
void DetourNav::OrderByTile() {
    if (live_.size() + changes_.size() > static_cast<std::size_t>(settings_.maxObstacles)) return;
    auto tileOf = [this](const Change& c) -> std::int64_t {
        if (!c.add) return -1;
        // A centre just off the grid still touches its edge tiles: clamped onto them.
        const int tx = std::clamp(static_cast<int>(std::floor((c.shape.center.x - grid_.originX) / grid_.tileSize)), 0,
                                  grid_.tilesX - 1);
        const int tz = std::clamp(static_cast<int>(std::floor((c.shape.center.z - grid_.originZ) / grid_.tileSize)), 0,
                                  grid_.tilesZ - 1);
        return static_cast<std::int64_t>(InterleaveBits(static_cast<std::uint32_t>(tx)) |
                                         (InterleaveBits(static_cast<std::uint32_t>(tz)) << 1));
    };
    for (Change& c : changes_) c.tile = tileOf(c);
    std::stable_sort(changes_.begin(), changes_.end(), [](const Change& a, const Change& b) { return a.tile < b.tile; });
}

std::size_t DetourNav::GroupSize(std::size_t first) const {
    std::size_t last = first;
    while (last < changes_.size() && changes_[last].tile == changes_[first].tile) ++last;
    return last - first;
}

void DetourNav::Drain() {
    // Each update rebuilds one touched tile.
    bool upToDate = false;
    while (!upToDate)
        if (dtStatusFailed(cache_->update(0, mesh_.get(), &upToDate))) {
            Log::Error("NavMesh: rebuilding a tile for an obstacle failed");
            return;
        }
}

int DetourNav::TilesTouched(Rect f) const {
    const float bmin[3] = {f.x, kNavCarveBottom, f.y};
    const float bmax[3] = {f.xMax(), kNavCarveTop, f.yMax()};
    dtCompressedTileRef tiles[64];
    int count = 0;
    cache_->queryTiles(bmin, bmax, tiles, &count, 64);
    return count;
}

dtObstacleRef DetourNav::Submit(const Change& change) {
    if (!change.add) {
        auto it = live_.find(change.id);
        if (it == live_.end()) return 0;
        const dtObstacleRef ref = it->second;
        const bool sent = dtStatusSucceed(cache_->removeObstacle(ref));
        live_.erase(it);
        return sent ? ref : 0;
    }
    const NavShape& s = change.shape;
    const float grow = settings_.agentRadius;  // the tile cache does not erode around obstacles
    if (!s.BlocksGround(settings_.agentHeight)) return 0;
    Rect footprint = s.GroundBounds(grow);
    const bool turned = s.kind == NavShapeKind::Box && std::fmod(std::fabs(s.yawDegrees), 180.0f) != 0;
    if (turned) {
        // The tile cache bounds a turned box by a square of 1.41 times its larger half-extent.
        const float r = 1.41f * (0.5f * std::max(s.size.x, s.size.z) + grow);
        footprint = {s.center.x - r, s.center.z - r, 2 * r, 2 * r};
    }
    // Over no tile, the tile cache would never finish (nor free) the obstacle.
    const int touched = TilesTouched(footprint);
    if (touched == 0) return 0;
    if (touched > kMaxTouchedTiles)
        Log::Warning("NavMesh: an obstacle covers more than 8 tiles; only part of it is carved");
    dtObstacleRef ref = 0;
    dtStatus status;
    if (s.kind == NavShapeKind::Cylinder) {
        const float base[3] = {s.center.x, kNavCarveBottom, s.center.z};
        status = cache_->addObstacle(base, s.radius() + grow, kNavCarveTop - kNavCarveBottom, &ref);
    } else if (turned) {
        const float centre[3] = {s.center.x, 0.5f * (kNavCarveBottom + kNavCarveTop), s.center.z};
        const float half[3] = {0.5f * s.size.x + grow, 0.5f * (kNavCarveTop - kNavCarveBottom), 0.5f * s.size.z + grow};
        status = cache_->addBoxObstacle(centre, half, s.yawDegrees * kDeg2Rad, &ref);
    } else {
        const float bmin[3] = {footprint.x, kNavCarveBottom, footprint.y};
        const float bmax[3] = {footprint.xMax(), kNavCarveTop, footprint.yMax()};
        status = cache_->addBoxObstacle(bmin, bmax, &ref);
    }
    if (dtStatusFailed(status)) {
        Log::Warning("NavMesh: no room for another obstacle (at most " + std::to_string(settings_.maxObstacles) + ")");
        return 0;
    }
    live_[change.id] = ref;
    return ref;
}

}  // namespace eng
