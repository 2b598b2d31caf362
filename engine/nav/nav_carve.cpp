/*
 * Cuts obstacle shapes out of compressed tile layers and turns what is left into Detour mesh data.
 * Of turns a shape into a carve grown by the agent's radius, Bounds gives the box around it, and
 * Hash and NavCarveSetKey reduce a set of carves to one number. BuildCarvedMeshTile decompresses
 * the layer anew each time, so its result depends on the carves passed in and not on earlier
 * builds.
 */
#include "engine/nav/nav_carve.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/nav/nav_tile_builder.h"

namespace eng {

namespace {

struct Fnv {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 0x100000001b3ull;
    }
};

// What one tile build holds, freed as the tile cache frees it.
struct Scratch {
    dtTileCacheAlloc alloc;
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = nullptr;
    dtTileCachePolyMesh* mesh = nullptr;
    ~Scratch() {
        dtFreeTileCacheLayer(&alloc, layer);
        dtFreeTileCacheContourSet(&alloc, contours);
        dtFreeTileCachePolyMesh(&alloc, mesh);
    }
};

}  // namespace

// What a and b hold depends on the kind: a cylinder has its base centre, then radius and full
// height; a turned box its centre and half extents; a plain box its two corners. Bounds and the
// marking calls rely on this.
std::optional<NavCarve> NavCarve::Of(const NavShape& s, const NavMeshSettings& settings) {
    if (!s.BlocksGround(settings.agentHeight)) return std::nullopt;
    const float grow = settings.agentRadius;  // the tile cache does not erode around obstacles
    const float bottom = kNavCarveBottom, height = kNavCarveTop - kNavCarveBottom;
    NavCarve c;
    if (s.kind == NavShapeKind::Cylinder) {
        c.kind = Kind::Cylinder;
        c.a[0] = s.center.x, c.a[1] = bottom, c.a[2] = s.center.z;
        c.b[0] = s.radius() + grow, c.b[1] = height;
        return c;
    }
    // A turn by a multiple of 180 degrees maps the box onto itself, so -180 or 360 stays a plain
    // box; 90 leaves a remainder and takes the turned form.
    if (std::fmod(std::fabs(s.yawDegrees), 180.0f) != 0) {
        c.kind = Kind::TurnedBox;
        c.a[0] = s.center.x, c.a[1] = 0.5f * (kNavCarveBottom + kNavCarveTop), c.a[2] = s.center.z;
        c.b[0] = 0.5f * s.size.x + grow, c.b[1] = 0.5f * height, c.b[2] = 0.5f * s.size.z + grow;
        const float yRadians = s.yawDegrees * kDeg2Rad;
        const float coshalf = std::cos(0.5f * yRadians), sinhalf = std::sin(-0.5f * yRadians);
        // By the half-angle identities these two are -sin(yaw)/2 and cos(yaw)/2, as dtMarkBoxArea
        // expects: a yaw of 90 gives -0.5 and 0.
        c.rotAux[0] = coshalf * sinhalf;
        c.rotAux[1] = coshalf * coshalf - 0.5f;
        return c;
    }
    const Rect f = s.GroundBounds(grow);
    c.a[0] = f.x, c.a[1] = kNavCarveBottom, c.a[2] = f.y;
    c.b[0] = f.xMax(), c.b[1] = kNavCarveTop, c.b[2] = f.yMax();
    return c;
}

void NavCarve::Bounds(float bmin[3], float bmax[3]) const {
    switch (kind) {
        case Kind::Cylinder:
            bmin[0] = a[0] - b[0], bmin[1] = a[1], bmin[2] = a[2] - b[0];
            bmax[0] = a[0] + b[0], bmax[1] = a[1] + b[1], bmax[2] = a[2] + b[0];
            return;
        case Kind::Box:
            std::copy(a, a + 3, bmin);
            std::copy(b, b + 3, bmax);
            return;
        case Kind::TurnedBox: {
            // As the tile cache bounds it: a square of 1.41 times the larger half extent.
            const float r = 1.41f * std::max(b[0], b[2]);
            bmin[0] = a[0] - r, bmin[1] = a[1] - b[1], bmin[2] = a[2] - r;
            bmax[0] = a[0] + r, bmax[1] = a[1] + b[1], bmax[2] = a[2] + r;
            return;
        }
    }
}

// Hashes the floats' raw bytes, so 0 and -0 give different input, and goes member by member to
// keep any padding out.
std::uint64_t NavCarve::Hash() const {
    Fnv f;
    f.Bytes(&kind, sizeof kind);
    f.Bytes(a, sizeof a);
    f.Bytes(b, sizeof b);
    f.Bytes(rotAux, sizeof rotAux);
    return f.h;
}

// Sorts the caller's span in place, so the key does not depend on the order of the obstacles; a
// repeated hash still counts.
std::uint64_t NavCarveSetKey(std::span<std::uint64_t> hashes) {
    std::sort(hashes.begin(), hashes.end());
    Fnv f;
    const std::uint64_t count = hashes.size();
    f.Bytes(&count, sizeof count);
    f.Bytes(hashes.data(), hashes.size_bytes());
    return f.h;
}

bool BuildCarvedMeshTile(const dtTileCacheParams& p, const dtCompressedTile& tile,
                         std::span<const NavCarve* const> carves, dtTileCacheCompressor& compressor,
                         dtTileCacheMeshProcess& process, NavMeshData& out) {
    out = {};
    Scratch s;
    // Rounded down to whole cells: a climb of 0.9 at a cell height of 0.2 gives 4.
    const int climb = static_cast<int>(p.walkableClimb / p.ch);
    if (dtStatusFailed(dtDecompressTileCacheLayer(&s.alloc, &compressor, tile.data, tile.dataSize, &s.layer)))
        return false;
    const float* orig = tile.header->bmin;
    // Area 0 is unwalkable to the tile cache. Marking has to come before the regions are built, as
    // regions, contours and polygons all follow from the areas.
    for (const NavCarve* c : carves) switch (c->kind) {
            case NavCarve::Kind::Cylinder:
                dtMarkCylinderArea(*s.layer, orig, p.cs, p.ch, c->a, c->b[0], c->b[1], 0);
                break;
            case NavCarve::Kind::Box: dtMarkBoxArea(*s.layer, orig, p.cs, p.ch, c->a, c->b, 0); break;
            case NavCarve::Kind::TurnedBox: dtMarkBoxArea(*s.layer, orig, p.cs, p.ch, c->a, c->b, c->rotAux, 0); break;
        }
    if (dtStatusFailed(dtBuildTileCacheRegions(&s.alloc, *s.layer, climb))) return false;
    s.contours = dtAllocTileCacheContourSet(&s.alloc);
    s.mesh = dtAllocTileCachePolyMesh(&s.alloc);
    if (!s.contours || !s.mesh ||
        dtStatusFailed(dtBuildTileCacheContours(&s.alloc, *s.layer, climb, p.maxSimplificationError, *s.contours)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&s.alloc, *s.contours, *s.mesh)))
        return false;
    // Obstacles may leave nothing walkable on the tile: that is a success with out left empty,
    // unlike the false of a failed step.
    if (!s.mesh->npolys) return true;
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = s.mesh->verts;
    params.vertCount = s.mesh->nverts;
    params.polys = s.mesh->polys;
    params.polyAreas = s.mesh->areas;
    params.polyFlags = s.mesh->flags;
    params.polyCount = s.mesh->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = p.walkableHeight;
    params.walkableRadius = p.walkableRadius;
    params.walkableClimb = p.walkableClimb;
    params.tileX = tile.header->tx;
    params.tileY = tile.header->ty;
    params.tileLayer = tile.header->tlayer;
    params.cs = p.cs;
    params.ch = p.ch;
    params.buildBvTree = false;
    std::copy(tile.header->bmin, tile.header->bmin + 3, params.bmin);
    std::copy(tile.header->bmax, tile.header->bmax + 3, params.bmax);
    // Runs before the data is made because params points at these same arrays, so areas and flags
    // set here end up in the tile.
    process.process(&params, s.mesh->areas, s.mesh->flags);
    return dtCreateNavMeshData(&params, &out.data, &out.size);
}

}  // namespace eng
