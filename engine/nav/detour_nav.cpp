#include "engine/nav/detour_nav.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/nav/nav_carve.h"
#include "engine/nav/nav_layer_packer.h"
#include "engine/nav/nav_poly_search.h"
#include "engine/nav/nav_tile_file.h"
#include "engine/platform/files.h"

namespace eng {

namespace {

constexpr unsigned short kWalkFlag = 1;
constexpr int kLayersPerTile = 4;
constexpr float kMeshSearchHeight = 1.0f;  // the mesh lies within a cell or two of y = 0

// Every polygon the tile cache makes is walkable ground.
struct WalkableProcess final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) flags[i] = areas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
    }
};

int Log2Ceil(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

bool SettingsValid(const NavMeshSettings& s, const NavTileGrid& g) {
    const int cells = s.tileCells + 2 * g.borderCells;
    return s.cellSize > 0 && s.cellHeight > 0 && s.agentRadius >= 0 && s.agentHeight > 0 && s.tileCells >= 8 &&
           cells <= 255 && s.maxSearchNodes > 0 && s.maxSearchNodes < 65535 &&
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
    if (shipped) kept = AddKeptTiles(ground, anywhere, shippedTiles, key);
    if (kept == Kept::Refused && files && files->Exists(keepIn)) kept = AddKeptTiles(ground, *files, keepIn, key);
    if (kept == Kept::Broken) return false;
    fromKept_ = kept == Kept::Used;
    if (!fromKept_) {
        if (!AddTiles(ground)) return false;
        if (files) files->WriteBytes(keepIn, nav_tile_file::Write(key, grid_, Tiles()));
    }
    if (files && !keepIn.empty()) {
        playedFolder_ = files->folder();
        playedName_ = std::string(keepIn) + kPlayedSuffix;
        groundKey_ = key;
        ReadPlayedTiles(*files);
    }
    // The path search and straightening are ours; Detour's queries left (nearest polygon) open no nodes.
    constexpr int kQueryNodes = 64;
    if (dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        Log::Error("NavMesh: out of memory for the path search");
        return false;
    }
    search_ = std::make_unique<NavPolySearch>(*mesh_, settings_.maxSearchNodes);
    return true;
}

bool DetourNav::Reset() {
    nearest_.Forget();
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
    // The obstacles are ours (live_, as many as stand): the tile cache's own, which its 16-bit
    // references number, go unused, and each tile it builds reads all of them.
    cacheParams.maxObstacles = 1;

    // The tile cache goes first: it may point into kept tiles of the mesh's.
    cache_.reset(dtAllocTileCache());
    mesh_.reset(dtAllocNavMesh());
    if (!query_) query_.reset(dtAllocNavMeshQuery());
    if (!mesh_ || !cache_ || !query_ || dtStatusFailed(mesh_->init(&meshParams)) ||
        dtStatusFailed(cache_->init(&cacheParams, alloc_.get(), compressor_.get(), process_.get()))) {
        Log::Error("NavMesh: out of memory for the mesh");
        return false;
    }
    live_.clear();
    onTile_.assign(static_cast<std::size_t>(maxTiles), {});
    isDirty_.assign(static_cast<std::size_t>(maxTiles), false);
    dirty_.clear();
    carvedAhead_.assign(static_cast<std::size_t>(maxTiles), {});
    made_.clear();
    recent_.Clear();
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

DetourNav::Kept DetourNav::AddKeptTiles(const NavGround& ground, const Files& from, std::string_view name,
                                        std::uint64_t key) {
    // Mapped, not copied: the shipped tiles run to megabytes, read once and let go at the start's end.
    std::optional<MappedBytes> bytes = from.MapBytes(name);
    std::vector<NavBuiltTile> tiles;
    std::string why = bytes ? std::string() : "it cannot be read";
    // A tile built afresh must come out as kept: this catches a build that changed under the file.
    // It is built beside the file's checks, which do not need it.
    const int tx = grid_.tilesX / 2, tz = grid_.tilesZ / 2;
    std::vector<NavTileLayer> fresh;
    bool built = false;
    RunSpread(bytes ? 2 : 0, 1, [&](int job) {
        if (job == 0) why = nav_tile_file::Read(bytes->bytes(), key, grid_, settings_.tileCells, tiles);
        else built = BuildTileLayers(ground, settings_, grid_, tx, tz, *compressor_, fresh);
        return true;
    });
    if (why.empty()) {
        const NavBuiltTile& kept = tiles[static_cast<std::size_t>(tz) * grid_.tilesX + tx];
        bool same = built && fresh.size() == kept.layers.size();
        for (std::size_t i = 0; same && i < fresh.size(); ++i)
            same = std::equal(kept.layers[i].begin(), kept.layers[i].end(), fresh[i].data, fresh[i].data + fresh[i].size);
        if (!same) why = "a tile built afresh differs from it";
    }
    FreeTileLayers(fresh);
    if (!why.empty()) {
        Log::Warning("NavMesh: the kept tiles in " + std::string(name) + " are not used (" + why + ")");
        return Kept::Refused;
    }
    file_ = std::move(*bytes);  // the spans stay where the bytes are mapped
    fileFolder_ = from.folder();
    fileName_ = name;
    KeepLayers(tiles);
    if (AddTilesOf(tiles)) return Kept::Used;
    Log::Warning("NavMesh: the kept tiles in " + std::string(name) + " did not go in");
    // They went in part of the way: the tile cache goes first, as it points into them.
    if (!Reset()) return Kept::Broken;
    layers_.clear();
    file_.clear();
    return Kept::Refused;
}

// The tile cache reads its layers where they lie for as long as it lives: they move out of the
// file into a block of their own, so the file (mostly meshes carved ahead) can go after the start.
void DetourNav::KeepLayers(std::vector<NavBuiltTile>& tiles) {
    // Each layer starts aligned, as the tile cache reads its header's fields in place.
    constexpr std::size_t kAlign = alignof(std::max_align_t);
    const auto padded = [](std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; };
    std::size_t size = 0;
    for (const NavBuiltTile& t : tiles)
        for (std::span<unsigned char> layer : t.layers) size += padded(layer.size());
    layers_.resize(size);
    std::size_t at = 0;
    for (NavBuiltTile& t : tiles)
        for (std::span<unsigned char>& layer : t.layers) {
            std::copy(layer.begin(), layer.end(), layers_.begin() + static_cast<std::ptrdiff_t>(at));
            layer = std::span<unsigned char>(layers_).subspan(at, layer.size());
            at += padded(layer.size());
        }
}

// The meshes kept in play go into the places they were built for, to be found as those made ahead
// are, and checked as they are at their first use.
void DetourNav::ReadPlayedTiles(Files& files) {
    if (!files.Exists(playedName_)) return;
    std::optional<std::vector<std::uint8_t>> bytes = files.ReadBytes(playedName_);
    if (!bytes) {
        // A folder or a FIFO in its place would refuse every later write: it goes aside.
        Log::Warning("NavMesh: the tiles kept in play in " + playedName_ +
                     " cannot be read; they are set aside and built afresh");
        files.KeepAside(playedName_);
        return;
    }
    std::vector<NavPlayedMesh> meshes;
    if (const std::string why = nav_tile_file::ReadPlayed(*bytes, groundKey_, grid_, meshes); !why.empty()) {
        Log::Warning("NavMesh: the tiles kept in play in " + playedName_ + " are not used (" + why +
                     "); they are built afresh");
        return;
    }
    playedFile_ = std::move(*bytes);  // the spans move with the buffer
    for (const NavPlayedMesh& m : meshes) {
        const dtCompressedTile* layer = cache_->getTileAt(m.tx, m.tz, m.layer);
        if (!layer) continue;
        std::vector<NavCarvedMesh>& known = carvedAhead_[PlaceOf(*layer->header)];
        const std::uint64_t key = m.key;
        if (std::none_of(known.begin(), known.end(), [key](const NavCarvedMesh& k) { return k.key == key; }))
            known.push_back({key, m.mesh, false, 0, 0, true});
    }
}

// The meshes standing, then those the start passed through, each (place, key) once.
void DetourNav::KeepPlayedTiles() {
    if (!playedChanged_ || playedName_.empty()) return;
    std::vector<std::pair<std::size_t, std::uint64_t>> standing(playedNow_.begin(), playedNow_.end());
    std::sort(standing.begin(), standing.end());
    std::vector<NavPlayedMesh> meshes;
    const auto add = [&](std::size_t place, std::uint64_t key, std::span<unsigned char> bytes) {
        const int tile = static_cast<int>(place / kLayersPerTile);
        meshes.push_back({tile % grid_.tilesX, tile / grid_.tilesX, static_cast<int>(place % kLayersPerTile), key, bytes});
    };
    const dtNavMesh& mesh = *mesh_;
    for (const auto& [place, key] : standing) {
        add(place, key, {});
        NavPlayedMesh& m = meshes.back();
        if (const dtMeshTile* t = mesh.getTileAt(m.tx, m.tz, m.layer); t && t->header)
            m.mesh = std::span<unsigned char>(t->data, static_cast<std::size_t>(t->dataSize));
    }
    std::vector<std::pair<std::size_t, std::uint64_t>> listed = standing;
    for (StartMesh& m : startMeshes_) {
        const std::pair<std::size_t, std::uint64_t> at{m.place, m.key};
        if (std::find(listed.begin(), listed.end(), at) != listed.end()) continue;
        listed.push_back(at);
        add(m.place, m.key, m.mesh());
    }
    const std::vector<unsigned char> bytes = nav_tile_file::WritePlayed(groundKey_, grid_, meshes);
    Files files(playedFolder_);
    bool written = files.WriteBytes(playedName_, bytes);
    // A folder in its place refuses the rename: it goes aside, and the tiles take its name.
    if (!written && files.Exists(playedName_) && !files.RegularSize(playedName_) && !files.KeepAside(playedName_).empty())
        written = files.WriteBytes(playedName_, bytes);
    if (written) playedChanged_ = false;
    else Log::Warning("NavMesh: the tiles built in play could not be kept in " + playedName_ + "; they are built again");
}

void DetourNav::NoteStanding(std::size_t place, std::optional<std::uint64_t> played, bool built,
                             std::span<const unsigned char> bytes) {
    if (playedName_.empty()) return;
    if (!played) {
        if (playedNow_.erase(place)) playedChanged_ = true;
        return;
    }
    playedNow_[place] = *played;
    // One read from the file is in it already.
    if (built) playedChanged_ = true;
    if (!starting_) return;
    if (built) startMeshes_.push_back({place, *played, {bytes.begin(), bytes.end()}, {}});
    // Read from the played file, whose bytes stay while the start runs.
    else if (bytes.empty()) startMeshes_.push_back({place, *played, {}, {}});
    else startMeshes_.push_back({place, *played, {},
                                 std::span<unsigned char>(playedFile_).subspan(
                                     static_cast<std::size_t>(bytes.data() - playedFile_.data()), bytes.size())});
}

void DetourNav::FreeStartBuffers() {
    starting_ = false;
    std::erase_if(startMeshes_, [this](const StartMesh& m) {
        const auto standing = playedNow_.find(m.place);
        return standing != playedNow_.end() && standing->second == m.key;
    });
    for (StartMesh& m : startMeshes_)
        if (m.bytes.empty()) m.bytes.assign(m.read.begin(), m.read.end());
    startMeshes_.shrink_to_fit();
    if (!playedFile_.empty()) {
        for (std::vector<NavCarvedMesh>& place : carvedAhead_)
            std::erase_if(place, [](const NavCarvedMesh& m) { return m.played; });
        std::vector<unsigned char>().swap(playedFile_);
    }
    if (file_.empty()) return;
    for (std::vector<NavCarvedMesh>& place : carvedAhead_)
        for (NavCarvedMesh& m : place)
            if (m.fileSize > 0) {
                m.mesh = {};
                m.checked = false;
            }
    file_.clear();
}

// Detour writes a mesh tile's links into its bytes and keeps them: each gets its own copy, so no
// mesh in use points into the file.
bool DetourNav::AddMeshCopy(std::span<const unsigned char> mesh, dtTileRef lastRef) {
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(mesh.size()), DT_ALLOC_PERM));
    if (!data) return false;
    std::copy(mesh.begin(), mesh.end(), data);
    if (dtStatusSucceed(mesh_->addTile(data, static_cast<int>(mesh.size()), DT_TILE_FREE_DATA, lastRef, nullptr))) return true;
    dtFree(data);
    return false;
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
                const dtTileCacheLayerHeader& header = *cache_->getTileByRef(refs[i])->header;
                const auto layer = static_cast<std::size_t>(header.tlayer);
                if (header.tlayer < 0 || layer >= t.meshes.size()) return false;
                const std::span<unsigned char> mesh = t.meshes[layer];
                if (!mesh.empty() && !AddMeshCopy(mesh)) return false;
                std::vector<NavCarvedMesh>& ahead = carvedAhead_[PlaceOf(header)];
                ahead = t.carved[layer];
                // Checked as the file was read.
                ahead.push_back({NavCarveSetKey({}), mesh, true, static_cast<std::uint64_t>(mesh.data() - file_.data()),
                                 static_cast<std::uint32_t>(mesh.size())});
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
                std::vector<NavCarvedMesh>& carved = t.carved.emplace_back();
                for (const NavCarvedMesh& ahead : carvedAhead_[PlaceOf(*c->header)])
                    if (ahead.key != NavCarveSetKey({}) && !ahead.played) carved.push_back(ahead);
            }
        }
    return out;
}

// --- queries -----------------------------------------------------------------------

bool DetourNav::Nearest(Vec3 p, float maxDistance, dtPolyRef& ref, float point[3]) const {
    NavNearestMemo::Answer a;
    if (const NavNearestMemo::Answer* kept = nearest_.Find(p.x, p.z, maxDistance)) {
        a = *kept;
    } else {
        a.found = Lookup(p, maxDistance, a.ref, a.point);
        nearest_.Keep(p.x, p.z, maxDistance, a);
    }
    ref = a.ref;
    std::copy(a.point, a.point + 3, point);
    return a.found;
}

bool DetourNav::Lookup(Vec3 p, float maxDistance, dtPolyRef& ref, float point[3]) const {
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

int DetourNav::SearchCorridor(Vec3 from, Vec3 to, float start[3], float end[3], dtPolyRef& endRef) const {
    dtPolyRef startRef;
    if (!Nearest(from, settings_.onMeshDistance, startRef, start) || !Nearest(to, settings_.onMeshDistance, endRef, end))
        return 0;
    int count = 0;
    const dtStatus found = search_->FindPath(startRef, endRef, start, end, filter_, polys_.data(), &count,
                                             static_cast<int>(polys_.size()));
    return dtStatusFailed(found) ? 0 : count;
}

std::vector<dtPolyRef> DetourNav::Corridor(Vec3 from, Vec3 to) const {
    float start[3], end[3];
    dtPolyRef endRef;
    const int count = SearchCorridor(from, to, start, end, endRef);
    return {polys_.begin(), polys_.begin() + count};
}

NavPathStatus DetourNav::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    path.Clear();
    dtPolyRef endRef;
    float start[3], end[3];
    const int count = SearchCorridor(from, to, start, end, endRef);
    if (count == 0) return path.status();
    bool partial = polys_[count - 1] != endRef;
    // Walk to the point of the last reached polygon nearest to the target.
    if (partial) query_->closestPointOnPoly(polys_[count - 1], end, end, nullptr);
    int corners = 0;
    const dtStatus straight =
        search_->StraightPath(start, end, polys_.data(), count, straight_.data(), &corners, settings_.maxCorners);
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
    // An obstacle added and removed before a commit never reaches the tiles.
    for (auto it = changes_.begin(); it != changes_.end(); ++it)
        if (it->add && it->id == id) {
            changes_.erase(it);
            return;
        }
    changes_.push_back({id, false, {}});
}

// The changes in the order they came, then every tile they touched rebuilt once for all of them.
void DetourNav::Commit() {
    if (changes_.empty()) return;
    nearest_.Forget();
    for (const Change& c : changes_) c.add ? Carve(c) : Uncarve(c.id);
    changes_.clear();
    RebuildDirty();
}

void DetourNav::Carve(const Change& change) {
    const std::optional<NavCarve> carve = NavCarve::Of(change.shape, settings_);
    if (!carve) return;
    float bmin[3], bmax[3];
    carve->Bounds(bmin, bmax);
    constexpr int kMaxQueried = 64;
    dtCompressedTileRef tiles[kMaxQueried];
    int count = 0;
    cache_->queryTiles(bmin, bmax, tiles, &count, kMaxQueried);
    if (count == 0) return;  // over no tile: nothing to carve
    // As the tile cache does: the first tiles it finds, the rest not carved.
    if (count > kMaxTouchedTiles) Log::Warning("NavMesh: an obstacle covers more than 8 tiles; only part of it is carved");
    Carved& c = live_[change.id];
    c.carve = *carve;
    c.hash = carve->Hash();
    c.touchedCount = std::min(count, kMaxTouchedTiles);
    for (int t = 0; t < c.touchedCount; ++t) {
        c.touched[t] = tiles[t];
        onTile_[cache_->decodeTileIdTile(tiles[t])].push_back({change.id, &c.carve, c.hash});
        MarkDirty(tiles[t]);
    }
}

void DetourNav::Uncarve(NavObstacleId id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    for (int t = 0; t < it->second.touchedCount; ++t) {
        auto& on = onTile_[cache_->decodeTileIdTile(it->second.touched[t])];
        const auto at = std::find_if(on.begin(), on.end(), [id](const OnTile& o) { return o.id == id; });
        if (at != on.end()) {
            *at = on.back();
            on.pop_back();
        }
        MarkDirty(it->second.touched[t]);
    }
    live_.erase(it);
}

void DetourNav::MarkDirty(dtCompressedTileRef ref) {
    const unsigned int index = cache_->decodeTileIdTile(ref);
    if (isDirty_[index]) return;
    isDirty_[index] = true;
    dirty_.push_back(ref);
}

// A tile's mesh is the same whenever the same obstacles stand on it: one made ahead for them
// goes in as it is, the others are built (on a few threads) and put in one by one.
void DetourNav::RebuildDirty() {
    struct Job {
        const dtCompressedTile* tile;
        std::vector<const NavCarve*> carves;
        std::uint64_t key = 0;
        std::optional<std::span<const unsigned char>> ahead;
        bool played = false;  // the mesh ahead was kept in play
        NavCarvedMesh* unchecked = nullptr;  // the mesh ahead, to check before it goes in
        bool holds = true;
        bool retaken = false;  // built lately for these obstacles: built holds a copy
        NavMeshData built;
        bool ok = true;
    };
    std::vector<Job> jobs(dirty_.size());
    std::vector<Job*> toWork;  // to build, or their meshes ahead to check
    std::vector<std::uint64_t> hashes;
    std::deque<std::vector<unsigned char>> reread;  // meshes made ahead read again from the file
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        Job& job = jobs[i];
        const unsigned int index = cache_->decodeTileIdTile(dirty_[i]);
        isDirty_[index] = false;
        job.tile = cache_->getTileByRef(dirty_[i]);
        hashes.clear();
        for (const OnTile& on : onTile_[index]) {
            job.carves.push_back(on.carve);
            hashes.push_back(on.hash);
        }
        job.key = NavCarveSetKey(hashes);
        job.ahead = CarvedAhead(*job.tile->header, job.key, reread, job.played, job.unchecked);
        if (!job.ahead) job.retaken = TakeRecent(PlaceOf(*job.tile->header), job.key, job.built);
        if (job.ahead ? job.unchecked != nullptr : !job.retaken) toWork.push_back(&job);
    }
    dirty_.clear();
    const auto work = [&](int perHelper) {
        RunSpread(static_cast<int>(toWork.size()), perHelper, [&](int i) {
            Job& job = *toWork[static_cast<std::size_t>(i)];
            const dtTileCacheLayerHeader& h = *job.tile->header;
            if (job.ahead) job.holds = nav_tile_file::MeshTileHolds(*job.ahead, grid_, settings_.tileCells, h.tx, h.ty, h.tlayer);
            else job.ok = BuildCarvedMeshTile(*cache_->getParams(), *job.tile, job.carves, *compressor_, *process_, job.built);
            return true;
        });
        for (Job* job : toWork) tilesBuilt_ += job->ahead ? 0 : 1;
    };
    // A mesh checks in a fraction of a build's time: the builds go first, so the helpers end
    // together on checks rather than one of them on a build started last.
    std::stable_partition(toWork.begin(), toWork.end(), [](const Job* j) { return !j->ahead; });
    constexpr int kTilesPerHelper = 8, kChecksPerHelper = 64;
    work(std::any_of(toWork.begin(), toWork.end(), [](const Job* j) { return !j->ahead; }) ? kTilesPerHelper
                                                                                          : kChecksPerHelper);
    // Those whose mesh ahead does not hold are built instead.
    std::vector<Job*> checked;
    checked.swap(toWork);
    for (Job* job : checked)
        if (job->unchecked && !CheckedAhead(*job->tile->header, *job->unchecked, *job->ahead, job->holds)) {
            job->ahead.reset();
            toWork.push_back(job);
        }
    if (!toWork.empty()) work(kTilesPerHelper);
    bool failed = false;
    // The mesh tile back in its place; lastRef 0 takes the first free one, as Detour does.
    auto putIn = [&](Job& job, dtTileRef lastRef) {
        const dtTileCacheLayerHeader& h = *job.tile->header;
        const std::size_t place = PlaceOf(h);
        if (job.ahead) {
            const bool in = job.ahead->empty() || AddMeshCopy(*job.ahead, lastRef);
            NoteStanding(place, in && job.played ? std::optional(job.key) : std::nullopt, false, *job.ahead);
            failed = failed || !in;
            return;
        }
        if (recording_) Remember(place, job.key, job.built);
        const std::span<const unsigned char> bytes(job.built.data, static_cast<std::size_t>(job.built.size));
        if (!job.retaken) recent_.Keep(place, job.key, bytes);
        // Noted (its bytes copied while the start runs) before it goes in: the mesh then writes
        // its links into them.
        NoteStanding(place, job.key, true, bytes);
        if (job.built.data &&
            dtStatusFailed(mesh_->addTile(job.built.data, job.built.size, DT_TILE_FREE_DATA, lastRef, nullptr))) {
            dtFree(job.built.data);
            NoteStanding(place, std::nullopt, false);
            failed = true;
        }
    };
    // Out and in again one by one, a tile is linked to neighbours that are about to leave too, and
    // unlinked as they do. All out first, then all in, links each pair once. Each goes back to the
    // slot and salt one by one would give it (the one it just left), so every polygon keeps its
    // reference and every link list its order. A tile that leaves or comes without a mesh moves
    // Detour's free list, so such a commit, and a bake (which writes the links' slots), go one by one.
    std::vector<dtTileRef> leaving(jobs.size(), 0);
    bool together = !recording_;
    for (std::size_t i = 0; together && i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        if (!job.ok) continue;
        const dtTileCacheLayerHeader& h = *job.tile->header;
        leaving[i] = mesh_->getTileRefAt(h.tx, h.ty, h.tlayer);
        together = leaving[i] != 0 && (job.ahead ? !job.ahead->empty() : job.built.data != nullptr);
    }
    if (together) {
        // Taken out last to first, so each slot to fill is the free list's head.
        std::vector<dtTileRef> back(jobs.size(), 0);
        for (std::size_t i = jobs.size(); i-- > 0;) {
            if (!jobs[i].ok) continue;
            const dtMeshTile* tile = mesh_->getTileByRef(leaving[i]);
            mesh_->removeTile(leaving[i], nullptr, nullptr);
            back[i] = mesh_->encodePolyId(tile->salt, mesh_->decodePolyIdTile(leaving[i]), 0);
        }
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (jobs[i].ok) putIn(jobs[i], back[i]);
            failed = failed || !jobs[i].ok;
        }
    } else {
        for (Job& job : jobs) {
            if (!job.ok) {
                failed = true;
                continue;
            }
            const dtTileCacheLayerHeader& h = *job.tile->header;
            mesh_->removeTile(mesh_->getTileRefAt(h.tx, h.ty, h.tlayer), nullptr, nullptr);
            putIn(job, 0);
        }
    }
    for (const Job& job : jobs) search_->TileChangedAt(job.tile->header->tx, job.tile->header->ty);
    if (failed) Log::Error("NavMesh: rebuilding a tile for an obstacle failed");
}

// Taken as one built: a copy, which the mesh takes over and writes its links into.
bool DetourNav::TakeRecent(std::size_t place, std::uint64_t key, NavMeshData& out) {
    const std::vector<unsigned char>* kept = recent_.Find(place, key);
    if (!kept) return false;
    out = {};
    if (!kept->empty()) {
        out.data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(kept->size()), DT_ALLOC_PERM));
        if (!out.data) return false;  // built instead
        std::copy(kept->begin(), kept->end(), out.data);
        out.size = static_cast<int>(kept->size());
    }
    ++tilesRetaken_;
    return true;
}

// A mesh read from a file is checked at its first use (on the commit's helpers, then
// CheckedAhead); one that does not hold is built instead. One whose bytes went with the file is
// read there again, and checked each time.
std::optional<std::span<const unsigned char>> DetourNav::CarvedAhead(const dtTileCacheLayerHeader& h, std::uint64_t key,
                                                                     std::deque<std::vector<unsigned char>>& reread,
                                                                     bool& played, NavCarvedMesh*& unchecked) {
    std::vector<NavCarvedMesh>& known = carvedAhead_[PlaceOf(h)];
    const auto it = std::find_if(known.begin(), known.end(), [key](const NavCarvedMesh& m) { return m.key == key; });
    if (it == known.end()) return std::nullopt;
    std::span<const unsigned char> mesh = it->mesh;
    if (mesh.empty() && it->fileSize > 0) {
        std::optional<std::vector<unsigned char>> bytes = Files(fileFolder_).ReadRange(fileName_, it->fileAt, it->fileSize);
        if (!bytes) {
            known.erase(it);
            return std::nullopt;
        }
        mesh = reread.emplace_back(std::move(*bytes));
    }
    played = it->played;
    unchecked = it->checked || mesh.empty() ? nullptr : &*it;
    return mesh;
}

bool DetourNav::CheckedAhead(const dtTileCacheLayerHeader& h, NavCarvedMesh& ahead, std::span<const unsigned char> mesh,
                             bool holds) {
    if (holds) {
        ahead.checked = mesh.data() == ahead.mesh.data();
        return true;
    }
    Log::Warning("NavMesh: a carved mesh of tile " + std::to_string(h.tx) + "," + std::to_string(h.ty) + " in " +
                 (ahead.played ? playedName_ : std::string("the tile file")) + " is damaged; it is built afresh");
    std::vector<NavCarvedMesh>& known = carvedAhead_[PlaceOf(h)];
    known.erase(known.begin() + (&ahead - known.data()));
    return false;
}

std::size_t DetourNav::PlaceOf(const dtTileCacheLayerHeader& h) const {
    return (static_cast<std::size_t>(h.ty) * grid_.tilesX + h.tx) * kLayersPerTile + h.tlayer;
}

void DetourNav::Remember(std::size_t place, std::uint64_t key, const NavMeshData& built) {
    std::vector<NavCarvedMesh>& known = carvedAhead_[place];
    if (std::any_of(known.begin(), known.end(), [key](const NavCarvedMesh& m) { return m.key == key; })) return;
    made_.emplace_back(built.data, built.data + built.size);
    known.push_back({key, std::span<unsigned char>(made_.back()), true});
}

void DetourNav::CarveAhead(const std::vector<std::vector<NavShape>>& stages) {
    recording_ = true;
    std::vector<NavObstacleId> ids;
    for (const std::vector<NavShape>& stage : stages) {
        for (const NavShape& s : stage) ids.push_back(AddObstacle(s));
        Commit();
    }
    for (NavObstacleId id : ids) RemoveObstacle(id);
    Commit();
    recording_ = false;
}

}  // namespace eng
