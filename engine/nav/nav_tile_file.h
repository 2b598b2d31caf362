#pragma once
// The built tiles of one ground as one block of bytes, so a layout that never changes is built
// once and read back on later starts. The block holds, tile by tile, the compressed layers the
// tile cache got and the mesh tile each layer made, as a fresh build left them. It is keyed by a
// hash of the ground, the build settings and the tile formats; a block of another key, or one
// whose checksum or structure does not hold, is refused with the reason.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/nav_settings.h"
#include "engine/nav/nav_shape.h"
#include "engine/nav/nav_tile_builder.h"

namespace eng {

// A mesh tile a layer makes with a set of obstacles carved in (empty when they leave no polygon),
// by the key of that set (NavCarveSetKey).
struct NavCarvedMesh {
    std::uint64_t key = 0;
    std::span<unsigned char> mesh;
    // Its structure is checked where it is first used (nav_tile_file::MeshTileHolds), not as the
    // file is read: a start uses a few of the many a file holds.
    bool checked = false;
    // Where its bytes lie in the tile file it was read from (Read sets them; 0 for a mesh made
    // here), so that once the file's bytes are let go it can be read there again.
    std::uint64_t fileAt = 0;
    std::uint32_t fileSize = 0;
    // Read from the meshes kept in play (nav_tile_file::ReadPlayed): wanted by the start only.
    bool played = false;
};

// One tile as a fresh build left it: its layers in the order the tile cache got them, and for
// each layer the mesh tile it made (empty when it made none) and those it makes under the
// obstacles carved ahead (DetourNav::CarveAhead).
struct NavBuiltTile {
    std::vector<std::span<unsigned char>> layers;
    std::vector<std::span<unsigned char>> meshes;
    std::vector<std::vector<NavCarvedMesh>> carved;
    bool operator==(const NavBuiltTile& o) const;
};

// A mesh tile built in play for the obstacles then on its layer (key: NavCarveSetKey), kept so a
// later start with the same obstacles there reads it instead of building it.
struct NavPlayedMesh {
    int tx = 0, tz = 0, layer = 0;
    std::uint64_t key = 0;
    std::span<unsigned char> mesh;  // empty when the obstacles leave no polygon
};

namespace nav_tile_file {

// Changes whenever anything the build makes of the ground could change.
std::uint64_t Key(const NavGround& ground, const NavMeshSettings& settings);

// tiles: one per grid tile, row by row (z then x).
std::vector<unsigned char> Write(std::uint64_t key, const NavTileGrid& grid, const std::vector<NavBuiltTile>& tiles);

// The block of this key and grid around a payload of tiles, as Write lays them out after the
// header of kHeaderSize bytes: what a fuzzer needs to reach the reader past the checksum.
constexpr std::size_t kHeaderSize = 40;
std::vector<unsigned char> Seal(std::uint64_t key, const NavTileGrid& grid, std::span<const unsigned char> payload);

// Reads a block written by Write for this key and grid. The spans point into bytes, which must
// outlive them. Empty on success, else why the block was refused.
// The carved meshes' bytes are only framed; MeshTileHolds checks one before it is used.
std::string Read(std::span<unsigned char> bytes, std::uint64_t key, const NavTileGrid& grid, int tileCells,
                 std::vector<NavBuiltTile>& tiles);
// The meshes built in play as one block, keyed as Write keys the tiles (Key). A mesh goes in as
// the mesh holds it, links and all, as Write's base meshes do: the mesh writes them again as it
// takes the tile.
std::vector<unsigned char> WritePlayed(std::uint64_t key, const NavTileGrid& grid,
                                       const std::vector<NavPlayedMesh>& meshes);
// Reads a block written by WritePlayed for this key and grid; the spans point into bytes. Empty on
// success, else why it was refused. The meshes are only framed (MeshTileHolds checks one before use).
std::string ReadPlayed(std::span<unsigned char> bytes, std::uint64_t key, const NavTileGrid& grid,
                       std::vector<NavPlayedMesh>& meshes);
// Whether a mesh tile of tile (tx, tz) and this layer holds together as a build makes it: every
// index inside it, its bounds on the tile's place, its points within them.
bool MeshTileHolds(std::span<const unsigned char> mesh, const NavTileGrid& grid, int tileCells, int tx, int tz,
                   int layer);

}  // namespace nav_tile_file

}  // namespace eng
