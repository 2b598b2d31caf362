#pragma once
// Recast side of the Detour mesh: turns the ground into the compressed tile layers the tile
// cache keeps, one tile at a time. Static shapes and the ground's outline are carved here, before
// the agent-radius erosion, so the mesh keeps agentRadius away from them.
#include <functional>
#include <vector>

#include "engine/nav/nav_settings.h"
#include "engine/nav/nav_shape.h"

struct dtTileCacheCompressor;

namespace eng {

// The tile grid laid over the ground's bounds.
struct NavTileGrid {
    float originX = 0, originZ = 0;  // world x, z of tile (0, 0)'s minimum corner
    float tileSize = 0;              // world units
    int tilesX = 0, tilesZ = 0;
    int walkableRadius = 0;  // cells
    int walkableHeight = 0;  // cells
    int walkableClimb = 0;   // cells
    int borderCells = 0;

    static NavTileGrid For(Rect bounds, const NavMeshSettings& s);
    Rect TileBounds(int tx, int tz) const;  // without the border
};

// One compressed layer, allocated with dtAlloc; the tile cache takes it over.
struct NavTileLayer {
    unsigned char* data = nullptr;
    int size = 0;
};

// Appends the layers of tile (tx, tz) to out (none when nothing there is walkable).
// Returns false when Recast fails (out of memory).
bool BuildTileLayers(const NavGround& ground, const NavMeshSettings& settings, const NavTileGrid& grid, int tx,
                     int tz, dtTileCacheCompressor& compressor, std::vector<NavTileLayer>& out);

// The layers of every tile, row by row (z then x), built on a few threads: tiles do not depend on
// each other, so the result is what one thread would make. The compressor must be thread-safe.
// False when any tile failed; then nothing is kept.
bool BuildAllTileLayers(const NavGround& ground, const NavMeshSettings& settings, const NavTileGrid& grid,
                        dtTileCacheCompressor& compressor, std::vector<std::vector<NavTileLayer>>& out);
void FreeTileLayers(std::vector<NavTileLayer>& layers);
// Calls work(i) for every i below count, on this thread and a helper for every perHelper of them
// (at most eight threads in all), in no set order. False when any call returned false; the calls
// not yet begun are then skipped.
bool RunSpread(int count, int perHelper, const std::function<bool(int)>& work);

// Lowest and highest y of the heightfields; the ground at y = 0 lies between them.
constexpr float kNavMinY = -1.0f;
constexpr float kNavMaxY = 4.0f;
// Height band that carving marks: it holds the ground's spans at y = 0.
constexpr float kNavCarveBottom = -1.0f;
constexpr float kNavCarveTop = 1.0f;

}  // namespace eng
