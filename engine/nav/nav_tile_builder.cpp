/*
 * Makes the compressed layers of each navigation tile with Recast. The grid turns world-unit
 * settings into cell counts; each tile is then rasterised with a border, carved by the outline and
 * static shapes, eroded by the agent's radius, split into layers and packed. The order matters:
 * erosion can only keep clear of what is already carved. For a whole ground the tiles are shared
 * out among threads, which write to separate slots and share just the read-only inputs and the
 * compressor. Packed blobs belong to the caller until they are freed or handed over.
 */
#include "engine/nav/nav_tile_builder.h"

#include <DetourAlloc.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace eng {

namespace {

// Recast objects must go back through Recast's own free functions; as unique_ptr deleters these
// cover every early return of BuildTileLayers.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetFree {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

constexpr float kClimb = 0.4f;  // the map is flat; steps of this height still join

// Rects that only touch count as overlapping, so a shape flush with the padded tile is still
// carved.
bool Overlaps(Rect a, Rect b) { return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax(); }

// Cells whose centre lies outside the outline stop being walkable. The even-odd test of
// NavGround::Contains, a row at a time: the outline's crossings of the row are found once and
// sorted, and a cell is inside when an odd number of them lie beyond its centre (the same float
// comparison, so the same answer).
void CarveOutsideOutline(const NavGround& ground, rcCompactHeightfield& chf) {
    const std::vector<Vec2>& outline = ground.outline;
    std::vector<float> crossings;
    for (int z = 0; z < chf.height; ++z) {
        const float py = chf.bmin[2] + (z + 0.5f) * chf.cs;
        crossings.clear();
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2 a = outline[i], b = outline[j];
            if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
        }
        std::sort(crossings.begin(), crossings.end());
        for (int x = 0; x < chf.width; ++x) {
            const float px = chf.bmin[0] + (x + 0.5f) * chf.cs;
            // Counts the crossings strictly greater than px, as the p.x < crossing test of
            // Contains does. With crossings at 2 and 8, a centre at 5 has one beyond and stays;
            // centres at 1 (two) and 9 (none) are carved.
            const auto beyond = crossings.end() - std::upper_bound(crossings.begin(), crossings.end(), px);
            if (beyond % 2 == 1) continue;
            const rcCompactCell& cell = chf.cells[x + z * chf.width];
            for (unsigned i = cell.index, end = cell.index + static_cast<unsigned>(cell.count); i < end; ++i) chf.areas[i] = RC_NULL_AREA;
        }
    }
}

void CarveShape(rcContext& ctx, const NavShape& shape, float agentHeight, rcCompactHeightfield& chf) {
    if (!shape.BlocksGround(agentHeight)) return;
    if (shape.kind == NavShapeKind::Cylinder) {
        const float base[3] = {shape.center.x, kNavCarveBottom, shape.center.z};
        // The fixed band is marked, not the shape's own height: a shape hanging from 1.5 to 3
        // blocks a 2-unit agent but would miss the ground's spans at y = 0.
        rcMarkCylinderArea(&ctx, base, shape.radius(), kNavCarveTop - kNavCarveBottom, RC_NULL_AREA, chf);
        return;
    }
    Vec3 corners[4];
    // No margin here: the erosion that follows adds the agent's radius, and growing the box too
    // would count it twice.
    shape.BoxCorners(0, corners);
    float verts[12];
    for (int i = 0; i < 4; ++i) {
        verts[i * 3] = corners[i].x;
        verts[i * 3 + 1] = 0;
        verts[i * 3 + 2] = corners[i].z;
    }
    rcMarkConvexPolyArea(&ctx, verts, 4, kNavCarveBottom, kNavCarveTop, RC_NULL_AREA, chf);
}

// The ground's bounds as two triangles at y = 0; Recast clips them to the tile.
bool RasterizeGround(rcContext& ctx, Rect b, int climb, rcHeightfield& hf) {
    const float verts[12] = {b.x, 0, b.y, b.xMax(), 0, b.y, b.xMax(), 0, b.yMax(), b.x, 0, b.yMax()};
    const int tris[6] = {0, 2, 1, 0, 3, 2};
    const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    return rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, hf, climb);
}

// On failure the layers already appended stay in out, still owned by the caller, who must release
// them with FreeTileLayers.
bool CompressLayers(const rcHeightfieldLayerSet& set, int tx, int tz, dtTileCacheCompressor& compressor,
                    std::vector<NavTileLayer>& out) {
    for (int i = 0; i < set.nlayers; ++i) {
        const rcHeightfieldLayer& layer = set.layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        for (int k = 0; k < 3; ++k) header.bmin[k] = layer.bmin[k], header.bmax[k] = layer.bmax[k];
        // The header holds sizes in a byte, so tileCells must not exceed 255. The border is
        // already gone from the layer: its width is tileCells, not the padded count.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        NavTileLayer blob;
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &blob.data, &blob.size)))
            return false;
        // The layer comes in a buffer of its unpacked size: the tile cache keeps only what it packed to.
        auto* fit = static_cast<unsigned char*>(dtAlloc(blob.size, DT_ALLOC_PERM));
        if (fit) std::memcpy(fit, blob.data, static_cast<std::size_t>(blob.size));
        // Freed before fit is tested, so a failed allocation does not leak the larger buffer.
        dtFree(blob.data);
        if (!fit) return false;
        blob.data = fit;
        out.push_back(blob);
    }
    return true;
}

}  // namespace

// Rounding favours clearance: radius and height go up to whole cells, climb goes down. Tile counts
// round up too, so a ground 20 wide with 9.6-unit tiles gets 3, the last reaching past the edge;
// the minimum of 1 covers bounds of no size.
NavTileGrid NavTileGrid::For(Rect bounds, const NavMeshSettings& s) {
    NavTileGrid g;
    g.originX = bounds.x;
    g.originZ = bounds.y;
    g.tileSize = s.tileCells * s.cellSize;
    g.tilesX = std::max(1, static_cast<int>(std::ceil(bounds.width / g.tileSize)));
    g.tilesZ = std::max(1, static_cast<int>(std::ceil(bounds.height / g.tileSize)));
    g.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    g.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    g.walkableClimb = static_cast<int>(std::floor(kClimb / s.cellHeight));
    // Must exceed the erosion radius: the heightfield's outer edge erodes as if the ground ended
    // there, and that false edge has to fall in cells that are thrown away. The defaults give 2 +
    // 3 = 5.
    g.borderCells = g.walkableRadius + 3;
    return g;
}

Rect NavTileGrid::TileBounds(int tx, int tz) const {
    return {originX + tx * tileSize, originZ + tz * tileSize, tileSize, tileSize};
}

bool BuildTileLayers(const NavGround& ground, const NavMeshSettings& s, const NavTileGrid& grid, int tx, int tz,
                     dtTileCacheCompressor& compressor, std::vector<NavTileLayer>& out) {
    rcContext ctx(false);
    const float border = grid.borderCells * s.cellSize;
    const Rect tile = grid.TileBounds(tx, tz);
    const Rect padded{tile.x - border, tile.y - border, tile.width + 2 * border, tile.height + 2 * border};
    const float bmin[3] = {padded.x, kNavMinY, padded.y};
    const float bmax[3] = {padded.xMax(), kNavMaxY, padded.yMax()};
    // Must match the padded bounds at cellSize: by default 48 + 2 * 5 = 58 cells a side.
    const int cells = s.tileCells + 2 * grid.borderCells;

    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> layers(rcAllocHeightfieldLayerSet());
    if (!hf || !chf || !layers) return false;
    if (!rcCreateHeightfield(&ctx, *hf, cells, cells, bmin, bmax, s.cellSize, s.cellHeight)) return false;
    if (!RasterizeGround(ctx, ground.Bounds(), grid.walkableClimb, *hf)) return false;
    if (!rcBuildCompactHeightfield(&ctx, grid.walkableHeight, grid.walkableClimb, *hf, *chf)) return false;
    // The compact copy has all that later steps read, so the memory is given back early; each
    // building thread holds its own set.
    hf.reset();

    // Rasterising covered the outline's whole bounds, so only an outline that is not that
    // rectangle has cells to remove.
    if (!ground.IsAxisAlignedRect()) CarveOutsideOutline(ground, *chf);
    // Tested against the padded tile: a shape standing wholly in the border can still push the
    // mesh back inside this tile, and neighbours must agree along their shared edge.
    for (const NavShape& shape : ground.staticShapes)
        if (Overlaps(shape.GroundBounds(), padded)) CarveShape(ctx, shape, s.agentHeight, *chf);
    if (!rcErodeWalkableArea(&ctx, grid.walkableRadius, *chf)) return false;
    if (!rcBuildHeightfieldLayers(&ctx, *chf, grid.borderCells, grid.walkableHeight, *layers)) return false;
    return CompressLayers(*layers, tx, tz, compressor, out);
}

void FreeTileLayers(std::vector<NavTileLayer>& layers) {
    // The blobs come from dtAlloc, so dtFree releases them. Not for layers the tile cache has
    // taken over, which would be freed twice.
    for (NavTileLayer& l : layers) dtFree(l.data);
    layers.clear();
}

// The workers draw indexes from one shared counter, so a slow item holds up only its own thread.
// work must be safe to call concurrently and must not throw: an exception leaving a helper ends
// the program.
bool RunSpread(int count, int perHelper, const std::function<bool(int)>& work) {
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto run = [&] {
        for (int i = next++; i < count && !failed; i = next++)
            if (!work(i)) failed = true;
    };
    // A week away's start builds about a hundred tiles for the nodes felled meanwhile (0.2 ms
    // each, while the start waits): eight hands end that in half the time four did.
    constexpr int kMaxThreads = 8;
    // Asked once: the answer reads system files, and a unit's obstacle rebuilds a tile or two
    // many times a minute.
    static const int kCores = static_cast<int>(std::thread::hardware_concurrency());
    // This thread is one of the hands, hence the - 1. With 40 items, 16 per helper and 8 cores,
    // min(8, 8, 2) - 1 starts one helper. Few items, or a core count reported as 0, give -1, and
    // the caller does everything. perHelper must not be 0.
    const int helpers = std::min({kMaxThreads, kCores, count / perHelper}) - 1;
    std::vector<std::thread> threads;
    try {
        for (int i = 0; i < helpers; ++i) threads.emplace_back(run);
    } catch (const std::system_error&) {
        // No thread to spare: the ones running and this one do the rest.
    }
    run();
    // The helpers use next, failed and work by reference, so they must end before this returns;
    // destroying an unjoined thread would also terminate the program.
    for (std::thread& t : threads) t.join();
    return !failed;
}

bool BuildAllTileLayers(const NavGround& ground, const NavMeshSettings& s, const NavTileGrid& grid,
                        dtTileCacheCompressor& compressor, std::vector<std::vector<NavTileLayer>>& out) {
    const int count = grid.tilesX * grid.tilesZ;
    // Sized before any thread starts: each worker then fills its own element and needs no lock,
    // and no reallocation moves the elements.
    out.assign(static_cast<std::size_t>(count), {});
    constexpr int kTilesPerHelper = 16;
    if (RunSpread(count, kTilesPerHelper, [&](int i) {
            // Index to tile, row by row: with tilesX = 3, i = 7 is tile (1, 2).
            return BuildTileLayers(ground, s, grid, i % grid.tilesX, i / grid.tilesX, compressor,
                                   out[static_cast<std::size_t>(i)]);
        }))
        return true;
    // Other tiles may have finished, or the failed one got part way, so every slot is released.
    // out keeps its size, with empty lists.
    for (auto& layers : out) FreeTileLayers(layers);
    return false;
}

}  // namespace eng
