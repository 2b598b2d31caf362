#pragma once
// A switchable obstacle as the tile cache carves it into a tile: its shape grown by the agent
// radius over the carving band, kept in the tile cache's own terms, and the mesh tile a tile's
// layer makes with a set of them carved in. We rebuild tiles ourselves, each once for all the
// changes of a commit and on a few threads, where the tile cache would take 64 obstacles and 64
// tiles at a time; the mesh tile comes out as dtTileCache::buildNavMeshTile makes it.
#include <DetourTileCache.h>

#include <cstdint>
#include <optional>
#include <span>

#include "engine/nav/nav_settings.h"
#include "engine/nav/nav_shape.h"

namespace eng {

struct NavCarve {
    enum class Kind : std::uint8_t { Cylinder, Box, TurnedBox };
    Kind kind = Kind::Box;
    float a[3] = {};       // cylinder: its base; box: its minimum; turned box: its centre
    float b[3] = {};       // cylinder: radius, height; box: its maximum; turned box: half extents
    float rotAux[2] = {};  // turned box: its turn, as the tile cache keeps it

    // None when the shape blocks no ground.
    static std::optional<NavCarve> Of(const NavShape& shape, const NavMeshSettings& settings);
    void Bounds(float bmin[3], float bmax[3]) const;
    // Stands for the carve in the key of a tile's obstacle set.
    std::uint64_t Hash() const;
};

// The key of a set of carves, given their hashes in any order (sorted in place).
std::uint64_t NavCarveSetKey(std::span<std::uint64_t> hashes);

// One mesh tile, allocated with dtAlloc (null with size 0 when the carves leave no polygon).
struct NavMeshData {
    unsigned char* data = nullptr;
    int size = 0;
};

// The mesh tile of the compressed tile with the carves marked in. False when Detour fails.
bool BuildCarvedMeshTile(const dtTileCacheParams& params, const dtCompressedTile& tile,
                         std::span<const NavCarve* const> carves, dtTileCacheCompressor& compressor,
                         dtTileCacheMeshProcess& process, NavMeshData& out);

}  // namespace eng
