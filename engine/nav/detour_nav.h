#pragma once
// The Detour mesh: tiles built by Recast and kept in a DetourTileCache, so switchable obstacles
// are carved into the tiles they touch without rebuilding the rest. Used through NavMesh.
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nav/nav_backend.h"
#include "engine/nav/nav_carve.h"
#include "engine/nav/nav_nearest_memo.h"
#include "engine/nav/nav_recent_meshes.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/nav_tile_builder.h"
#include "engine/platform/files.h"

class dtNavMesh;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace eng {

class Files;
struct NavBuiltTile;
struct NavCarvedMesh;
class NavPolySearch;

class DetourNav final : public NavBackend {
public:
    // Null, with a logged error, when the ground or the settings cannot make a mesh.
    // With files, the built tiles are kept in the data-folder file `keepIn` and read back from it
    // while it holds tiles of this ground and these settings; a file that does not (damaged, or
    // of an older ground) is logged and built afresh over. Tiles shipped with the content (the
    // file `shippedTiles`, made by nav_tile_file::Write from the same ground) go first: while they
    // hold, nothing is built or written; shipped tiles that do not hold are logged and passed over.
    static std::unique_ptr<DetourNav> Build(const NavGround& ground, const NavMeshSettings& settings,
                                            Files* files = nullptr, std::string_view keepIn = {},
                                            std::string_view shippedTiles = {});
    ~DetourNav() override;

    // Every tile as it stands (layers and mesh tiles, and the meshes carved ahead), row by row;
    // spans into the mesh's memory.
    std::vector<NavBuiltTile> Tiles();
    // For the tiles shipped with a layout: carves each stage's shapes in on top of the stages
    // before, keeping for every tile a stage changed the mesh it made under the obstacles it then
    // had, and takes them all out again. A start that carves the same obstacles on a tile reads
    // that mesh instead of building it; Tiles() hands them out.
    void CarveAhead(const std::vector<std::vector<NavShape>>& stages);
    bool builtFromKeptTiles() const { return fromKept_; }
    // The tile file's bytes go; its meshes are read there again when wanted. Tiles() then hands
    // out no mesh of the file's.
    void FreeStartBuffers() override;
    // Mesh tiles built for obstacle changes so far (those made ahead, kept or built lately and
    // taken again not counted), and those taken again from the ones built lately.
    int tilesBuilt() const override { return tilesBuilt_; }
    int tilesRetaken() const override { return tilesRetaken_; }
    // With a data-folder file (Build's keepIn), the meshes standing that no file ahead holds (built
    // in play for the obstacles then on their tiles) go to the file keepIn + kPlayedSuffix, which
    // the next start reads: a tile whose obstacles are those a kept mesh was built for takes it
    // unbuilt. Written only when they changed since; a file of another ground, settings or build,
    // or a damaged one, is logged and passed over.
    void KeepPlayedTiles() override;
    static constexpr const char* kPlayedSuffix = "_played";

    // The mesh as it stands, and the polygons a path between two points crosses (empty when
    // either is off the mesh), for checks that query the mesh with Detour itself.
    const dtNavMesh& detourMesh() const { return *mesh_; }
    std::vector<dtPolyRef> Corridor(Vec3 from, Vec3 to) const;

    bool FindNearest(Vec3 p, float maxDistance, Vec3& nearest) const override;
    NavPathStatus FindPath(Vec3 from, Vec3 to, NavPath& path) const override;
    NavObstacleId AddObstacle(const NavShape& shape) override;
    void RemoveObstacle(NavObstacleId id) override;
    void Commit() override;

private:
    struct Change {
        NavObstacleId id;
        bool add;
        NavShape shape;
        std::int64_t tile = -1;  // of its centre, the key it is batched by (removals: -1)
    };
    static constexpr int kMaxTouchedTiles = DT_MAX_TOUCHED_TILES;
    struct Carved {
        NavCarve carve;
        std::uint64_t hash = 0;
        dtCompressedTileRef touched[kMaxTouchedTiles] = {};
        int touchedCount = 0;
    };
    struct Deleters {
        void operator()(dtNavMesh* p) const;
        void operator()(dtNavMeshQuery* p) const;
        void operator()(dtTileCache* p) const;
    };

    explicit DetourNav(const NavMeshSettings& settings);
    enum class Kept { Used, Refused, Broken };  // Broken: the mesh could not be made empty again
    bool Init(const NavGround& ground, Files* files, std::string_view keepIn, std::string_view shippedTiles);
    bool Reset();  // an empty mesh and tile cache for the grid
    bool AddTiles(const NavGround& ground);
    Kept AddKeptTiles(const NavGround& ground, const Files& from, std::string_view name, std::uint64_t key);
    void KeepLayers(std::vector<NavBuiltTile>& tiles);
    bool AddTilesOf(const std::vector<NavBuiltTile>& tiles);
    bool AddMeshCopy(std::span<const unsigned char> mesh, dtTileRef lastRef = 0);
    // The nearest polygon within maxDistance of p and its point there, answered again from the
    // memo while the tiles stand.
    bool Nearest(Vec3 p, float maxDistance, dtPolyRef& ref, float point[3]) const;
    bool Lookup(Vec3 p, float maxDistance, dtPolyRef& ref, float point[3]) const;  // asks the mesh
    // Our search between the mesh points nearest the two: the polygons in polys_ and their count
    // (0 when either point is off the mesh).
    int SearchCorridor(Vec3 from, Vec3 to, float start[3], float end[3], dtPolyRef& endRef) const;
    void Carve(const Change& change);
    void Uncarve(NavObstacleId id);
    void MarkDirty(dtCompressedTileRef tile);
    void RebuildDirty();
    // A copy of the mesh built lately for these obstacles on that place, in out; false when none.
    bool TakeRecent(std::size_t place, std::uint64_t key, NavMeshData& out);
    std::size_t PlaceOf(const dtTileCacheLayerHeader& layer) const;  // its slot in carvedAhead_
    // The mesh made ahead for this key on that layer, if any; reread holds one read again.
    // played: whether it was one kept in play; unchecked: its entry when it is to be checked
    // (read from a file, and not yet checked where it lies) before it goes in.
    std::optional<std::span<const unsigned char>> CarvedAhead(const dtTileCacheLayerHeader& layer, std::uint64_t key,
                                                              std::deque<std::vector<unsigned char>>& reread,
                                                              bool& played, NavCarvedMesh*& unchecked);
    // After the check of a mesh ahead (holds): true when it may go in, else it is logged and
    // forgotten, to be built.
    bool CheckedAhead(const dtTileCacheLayerHeader& layer, NavCarvedMesh& ahead, std::span<const unsigned char> mesh,
                      bool holds);
    void ReadPlayedTiles(Files& files);
    // What now stands on a place: a mesh kept in play (built, or read from the played file, its
    // bytes as they went in) under its key, or none.
    void NoteStanding(std::size_t place, std::optional<std::uint64_t> played, bool built,
                      std::span<const unsigned char> bytes = {});
    void Remember(std::size_t place, std::uint64_t key, const NavMeshData& built);

    NavMeshSettings settings_;
    NavTileGrid grid_;
    // The tile cache keeps pointers to these three: declared first, destroyed last.
    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<dtTileCacheCompressor> compressor_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    std::vector<unsigned char> layers_;  // the kept tiles' compressed layers: the tile cache points into them
    // The tile file read, while the start may want its meshes; where to read them again after.
    MappedBytes file_;
    std::string fileFolder_;
    std::string fileName_;
    bool fromKept_ = false;
    std::unique_ptr<dtNavMesh, Deleters> mesh_;
    std::unique_ptr<dtTileCache, Deleters> cache_;
    std::unique_ptr<dtNavMeshQuery, Deleters> query_;  // a path's ends
    std::unique_ptr<NavPolySearch> search_;            // the path search and straightening; its nodes are scratch
    dtQueryFilter filter_;
    std::unordered_map<NavObstacleId, Carved> live_;  // the obstacles carved in
    // By the tile cache's tile index: the obstacles carved into it, with their carves (in live_,
    // whose entries stay put) and hashes, so a rebuild reads no map.
    struct OnTile {
        NavObstacleId id;
        const NavCarve* carve;
        std::uint64_t hash;
    };
    std::vector<std::vector<OnTile>> onTile_;
    std::vector<bool> isDirty_;
    std::vector<dtCompressedTileRef> dirty_;  // to rebuild at the end of the commit
    // By tile and layer: its meshes made ahead, by the key of the obstacles they carve (the bare
    // tile's among them when it came from a file).
    std::vector<std::vector<NavCarvedMesh>> carvedAhead_;
    std::deque<std::vector<unsigned char>> made_;  // the bytes of those CarveAhead kept
    // Enough for the few tiles whose obstacles come and go over and over at a time.
    static constexpr std::size_t kRecentMeshes = 32;
    NavRecentMeshes recent_{kRecentMeshes};
    bool recording_ = false;
    // The played file (see KeepPlayedTiles): where it lies, its key, its bytes while the start
    // may want its meshes, and by place the key of each mesh standing that it should hold.
    std::string playedFolder_;
    std::string playedName_;
    std::uint64_t groundKey_ = 0;
    std::vector<unsigned char> playedFile_;
    std::unordered_map<std::size_t, std::uint64_t> playedNow_;
    bool playedChanged_ = false;
    // Meshes kept in play that went in while the start ran (until FreeStartBuffers), and then
    // those of them that no longer stand: every start passes through them (an obstacle carved on
    // its own before the nodes come), so they are kept with the standing ones.
    struct StartMesh {
        std::size_t place;
        std::uint64_t key;
        std::vector<unsigned char> bytes;  // a built one's; one read stays in the played file's bytes
        std::span<unsigned char> read;     // till the start ends
        std::span<unsigned char> mesh() { return bytes.empty() ? read : std::span<unsigned char>(bytes); }
    };
    std::vector<StartMesh> startMeshes_;
    bool starting_ = true;
    int tilesBuilt_ = 0;
    int tilesRetaken_ = 0;
    std::vector<Change> changes_;
    NavObstacleId nextId_ = 1;
    mutable std::vector<dtPolyRef> polys_;
    mutable std::vector<float> straight_;
    mutable NavNearestMemo nearest_;  // forgotten at each commit that changes tiles
};

}  // namespace eng
