#include "engine/nav/nav_tile_file.h"

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/nav/nav_layer_packer.h"

namespace eng {

bool NavBuiltTile::operator==(const NavBuiltTile& o) const {
    auto same = [](const std::vector<std::span<unsigned char>>& a, const std::vector<std::span<unsigned char>>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](auto x, auto y) {
            return std::equal(x.begin(), x.end(), y.begin(), y.end());
        });
    };
    auto sameCarved = [](const std::vector<NavCarvedMesh>& a, const std::vector<NavCarvedMesh>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const NavCarvedMesh& x, const NavCarvedMesh& y) {
            return x.key == y.key && std::equal(x.mesh.begin(), x.mesh.end(), y.mesh.begin(), y.mesh.end());
        });
    };
    return same(layers, o.layers) && same(meshes, o.meshes) &&
           std::equal(carved.begin(), carved.end(), o.carved.begin(), o.carved.end(), sameCarved);
}

namespace nav_tile_file {
namespace {

constexpr std::uint32_t kMagic = 0x31544e56;        // "VNT1"
constexpr std::uint32_t kPlayedMagic = 0x31504e56;  // "VNP1"
// Raise when the tile build (nav_tile_builder.cpp) changes what it makes of a ground.
constexpr std::uint32_t kBuildVersion = 3;  // 2: layers packed in runs; 3: meshes carved ahead

struct Header {
    std::uint32_t magic = kMagic;
    std::uint32_t version = kBuildVersion;
    std::uint64_t key = 0;
    std::int32_t tilesX = 0, tilesZ = 0;
    std::uint64_t payloadSize = 0;
    std::uint64_t checksum = 0;
};

constexpr std::size_t Pad8(std::size_t n) { return (n + 7) & ~std::size_t{7}; }

// FNV-1a: the key hashes a few hundred bytes.
struct Fnv {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
    }
    void Float(float f) { Bytes(&f, sizeof f); }
    void Int(std::int64_t i) { Bytes(&i, sizeof i); }
};

// The payload is megabytes: four words at a time, mixed with a multiply each.
std::uint64_t Checksum(std::span<const unsigned char> bytes) {
    std::uint64_t lane[4] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0x27d4eb2f165667c5ull};
    constexpr std::uint64_t kMul = 0xff51afd7ed558ccdull;
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t w;
            std::memcpy(&w, bytes.data() + i + 8 * k, 8);
            lane[k] = (lane[k] ^ w) * kMul;
            lane[k] ^= lane[k] >> 29;
        }
    std::uint64_t h = lane[0] ^ (lane[1] << 1) ^ (lane[2] << 2) ^ (lane[3] << 3) ^ bytes.size();
    for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h ^ (h >> 31);
}

void Append(std::vector<unsigned char>& out, const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
    out.resize(Pad8(out.size()), 0);
}

void AppendPair(std::vector<unsigned char>& out, std::uint32_t a, std::uint32_t b) {
    const std::uint32_t pair[2] = {a, b};
    Append(out, pair, sizeof pair);
}

// Reads the block front to back; every length is checked against what is left.
class Cursor {
public:
    explicit Cursor(std::span<unsigned char> bytes) : bytes_(bytes) {}
    bool Pair(std::uint32_t& a, std::uint32_t& b) {
        if (left() < 8) return false;
        std::memcpy(&a, bytes_.data() + at_, 4);
        std::memcpy(&b, bytes_.data() + at_ + 4, 4);
        at_ += 8;
        return true;
    }
    bool Take(std::size_t n, std::span<unsigned char>& out) {
        if (n > left() || Pad8(n) > left()) return false;
        out = bytes_.subspan(at_, n);
        at_ += Pad8(n);
        return true;
    }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    std::span<unsigned char> bytes_;
    std::size_t at_ = 0;
};

std::int64_t Align4(std::int64_t n) { return (n + 3) & ~std::int64_t{3}; }

// Connections of a layer's cells (low four bits, one per direction: -x, +z, +x, -z) that lead
// off the layer: the tile cache would read the cell beyond it. Only edge cells can.
bool ConnectionsStayInside(std::span<const unsigned char> cons, int w, int h) {
    auto at = [&](int x, int z) { return cons[static_cast<std::size_t>(z) * w + x]; };
    for (int z = 0; z < h; ++z)
        if ((at(0, z) & 1) || (at(w - 1, z) & 4)) return false;
    for (int x = 0; x < w; ++x)
        if ((at(x, h - 1) & 2) || (at(x, 0) & 8)) return false;
    return true;
}

// Every cell as a build leaves it: an empty one (height 0xff) has no area and no connection; a
// used one stands within the layer's height range, is walkable or carved away, and connects only
// to used cells. The region and contour passes of the tile cache trust all of this.
// Every start reads a thousand layers, so the passes are plain byte arithmetic with no branch,
// which the compiler tests many cells at a time (out of line: inlined into the reader, its loops
// are no longer vectorised).
[[gnu::noinline]] bool CellsHold(std::span<const unsigned char> grids, const dtTileCacheLayerHeader& h) {
    const int w = h.width, n = h.width * h.height;
    const unsigned char *heights = grids.data(), *areas = heights + n, *cons = areas + n;
    constexpr unsigned char kEmpty = 0xff;
    // No used cell reaches 0xff: a range of 255 or more holds every used height.
    const auto top = static_cast<unsigned char>(std::min(h.hmax - h.hmin, 255));
    unsigned char bad = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char height = heights[i], area = areas[i], con = cons[i];
        const unsigned char empty = height == kEmpty;
        const unsigned char wrongUsed = (height > top) | ((area != 0) & (area != DT_TILECACHE_WALKABLE_AREA));
        const unsigned char wrongEmpty = (area | con) != 0;
        bad |= static_cast<unsigned char>(((empty ^ 1) & wrongUsed) | (empty & wrongEmpty));
    }
    if (bad) return false;
    // The connections (-x, +z, +x, -z, as the tile cache reads them) lead to used cells: past the
    // first and the last row every neighbour lies on the layer.
    for (int i = w; i < n - w; ++i) {
        const unsigned char con = cons[i];
        const unsigned char left = heights[i - 1] == kEmpty, up = heights[i + w] == kEmpty,
                            right = heights[i + 1] == kEmpty, down = heights[i - w] == kEmpty;
        bad |= static_cast<unsigned char>((con & left) | ((con >> 1) & up) | ((con >> 2) & right) | ((con >> 3) & down)) & 1;
    }
    if (bad) return false;
    static constexpr int kStepX[4] = {-1, 0, 1, 0}, kStepZ[4] = {0, 1, 0, -1};
    auto edgeHolds = [&](int i) {
        for (int dir = 0; dir < 4; ++dir) {
            if (!(cons[i] & (1 << dir))) continue;
            const int j = i + kStepX[dir] + kStepZ[dir] * w;
            if (j < 0 || j >= n || heights[j] == kEmpty) return false;
        }
        return true;
    };
    for (int i = 0; i < std::min(w, n); ++i)
        if (!edgeHolds(i)) return false;
    for (int i = std::max(w, n - w); i < n; ++i)
        if (!edgeHolds(i)) return false;
    return true;
}

// Bounds a build gives a tile: finite, on the tile's place in x and z (to half a cell), within the
// heightfield's band in y. A NaN or far-off corner passes every index check but sends the path
// search round for ever.
bool BoundsAtTile(const float* bmin, const float* bmax, const Rect& tile, float cell) {
    const float want[2][3] = {{tile.x, kNavMinY, tile.y}, {tile.xMax(), kNavMaxY, tile.yMax()}};
    const float slack[3] = {cell / 2, 1, cell / 2};
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(bmin[k]) || !std::isfinite(bmax[k]) || bmin[k] > bmax[k]) return false;
        const bool y = k == 1;
        if (y ? !(bmin[k] >= want[0][k] - slack[k] && bmax[k] <= want[1][k] + slack[k])
              : !(std::fabs(bmin[k] - want[0][k]) <= slack[k] && std::fabs(bmax[k] - want[1][k]) <= slack[k]))
            return false;
    }
    return true;
}

// A layer as the packer leaves it: the header, then heights, areas and connections packed. The
// tile cache indexes by everything here when an obstacle rebuilds the tile, so all of it is bounded.
bool LayerHolds(std::span<const unsigned char> b, const Rect& tile, int tx, int tz, int layer,
                int tileCells) {
    dtTileCacheLayerHeader h;
    const auto headerSize = static_cast<std::size_t>(Align4(sizeof h));
    if (b.size() < headerSize) return false;
    std::memcpy(&h, b.data(), sizeof h);
    if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION || h.tx != tx || h.ty != tz ||
        h.tlayer != layer || h.width != tileCells || h.height != tileCells || h.minx > h.maxx ||
        h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height || h.hmin > h.hmax ||
        !BoundsAtTile(h.bmin, h.bmax, tile, tile.width / tileCells))
        return false;
    const std::size_t cells = std::size_t{h.width} * h.height;
    const std::span<const unsigned char> packed = b.subspan(headerSize);
    if (!NavLayerPacker::UnpacksTo(packed, 3 * cells)) return false;
    std::vector<unsigned char> grids(3 * cells);
    int size = 0;
    NavLayerPacker unpacker;
    if (dtStatusFailed(unpacker.decompress(packed.data(), static_cast<int>(packed.size()), grids.data(),
                                           static_cast<int>(grids.size()), &size)))
        return false;
    return ConnectionsStayInside(std::span(grids).subspan(2 * cells), h.width, h.height) &&
           CellsHold(grids, h);
}

// The parts of a mesh tile after its header, as the header counts them.
struct MeshParts {
    const dtPoly* polys;
    const dtPolyDetail* details;
    const unsigned char* detailTris;
    const dtBVNode* nodes;
};

// Whether every index in the mesh tile (a polygon's corners and neighbours, its detail mesh and
// triangles, the bounding-volume leaves) points inside the tile. The mesh takes the tile as it
// stands; the build makes ground polygons only, no off-mesh links.
bool MeshIndexesHold(const dtMeshHeader& h, const MeshParts& m) {
    if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount || h.detailMeshCount != h.polyCount ||
        h.maxLinkCount < 1)
        return false;
    for (int p = 0; p < h.polyCount; ++p) {
        const dtPoly& poly = m.polys[p];
        if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
            return false;
        for (int j = 0; j < poly.vertCount; ++j) {
            const unsigned nei = poly.neis[j];
            if (poly.verts[j] >= h.vertCount || (!(nei & DT_EXT_LINK) && nei > static_cast<unsigned>(h.polyCount)))
                return false;
        }
        // A polygon needs a detail triangle: the nearest-point search walks its edges.
        const dtPolyDetail& d = m.details[p];
        if (d.triCount < 1 || std::int64_t{d.vertBase} + d.vertCount > h.detailVertCount ||
            std::int64_t{d.triBase} + d.triCount > h.detailTriCount)
            return false;
        for (int t = 0; t < d.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (m.detailTris[(std::size_t{d.triBase} + t) * 4 + k] >= poly.vertCount + d.vertCount) return false;
    }
    for (int n = 0; n < h.bvNodeCount; ++n)
        if (m.nodes[n].i >= h.polyCount || m.nodes[n].i < -h.bvNodeCount) return false;
    return true;
}

// Whether every point lies inside the tile's bounds (checked before), with a unit of slack.
bool PointsInside(const dtMeshHeader& h, const float* points, int count) {
    constexpr float kSlack = 1;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) {
            const float v = points[3 * i + k];
            if (!(v >= h.bmin[k] - kSlack && v <= h.bmax[k] + kSlack)) return false;
        }
    return true;
}

// A mesh tile whose parts, as its header counts them, fill it exactly, and whose indexes and
// points hold.
bool MeshHolds(std::span<const unsigned char> b, const Rect& tile, float cell, int tx, int tz, int layer) {
    dtMeshHeader h;
    if (b.size() < sizeof h) return false;
    std::memcpy(&h, b.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.x != tx || h.y != tz ||
        h.layer != layer || !BoundsAtTile(h.bmin, h.bmax, tile, cell))
        return false;
    const std::int64_t counts[] = {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                                   h.detailTriCount, h.bvNodeCount, h.offMeshConCount};
    for (std::int64_t c : counts)
        if (c < 0 || c > (1 << 24)) return false;
    // In the order dtNavMesh::addTile lays them out.
    const std::int64_t sizes[] = {Align4(sizeof(dtMeshHeader)),
                                  Align4(12 * std::int64_t{h.vertCount}),
                                  Align4(std::int64_t{sizeof(dtPoly)} * h.polyCount),
                                  Align4(std::int64_t{sizeof(dtLink)} * h.maxLinkCount),
                                  Align4(std::int64_t{sizeof(dtPolyDetail)} * h.detailMeshCount),
                                  Align4(12 * std::int64_t{h.detailVertCount}),
                                  Align4(4 * std::int64_t{h.detailTriCount}),
                                  Align4(std::int64_t{sizeof(dtBVNode)} * h.bvNodeCount),
                                  Align4(std::int64_t{sizeof(dtOffMeshConnection)} * h.offMeshConCount)};
    std::int64_t at[std::size(sizes) + 1] = {0};
    for (std::size_t i = 0; i < std::size(sizes); ++i) at[i + 1] = at[i] + sizes[i];
    if (static_cast<std::int64_t>(b.size()) != at[std::size(sizes)]) return false;
    // The block keeps every part 8-byte aligned from its start, and parts are 4-aligned in it.
    const unsigned char* base = b.data();
    const MeshParts parts{reinterpret_cast<const dtPoly*>(base + at[2]),
                          reinterpret_cast<const dtPolyDetail*>(base + at[4]), base + at[6],
                          reinterpret_cast<const dtBVNode*>(base + at[7])};
    return MeshIndexesHold(h, parts) &&
           PointsInside(h, reinterpret_cast<const float*>(base + at[1]), h.vertCount) &&
           PointsInside(h, reinterpret_cast<const float*>(base + at[5]), h.detailVertCount);
}

// Fills the header room at the front of a block whose payload was written after it.
void SealInPlace(std::uint32_t magic, std::uint64_t key, const NavTileGrid& grid, std::vector<unsigned char>& block) {
    static_assert(sizeof(Header) == kHeaderSize);
    Header h;
    h.magic = magic;
    h.key = key;
    h.tilesX = grid.tilesX;
    h.tilesZ = grid.tilesZ;
    const std::span<const unsigned char> payload(block.data() + sizeof h, block.size() - sizeof h);
    h.payloadSize = payload.size();
    h.checksum = Checksum(payload);
    std::memcpy(block.data(), &h, sizeof h);
}

std::vector<unsigned char> SealAs(std::uint32_t magic, std::uint64_t key, const NavTileGrid& grid,
                                  std::span<const unsigned char> payload) {
    std::vector<unsigned char> out(kHeaderSize + payload.size());
    std::copy(payload.begin(), payload.end(), out.begin() + kHeaderSize);
    SealInPlace(magic, key, grid, out);
    return out;
}

// The payload of a block sealed with this magic, key and grid and the checksum it should have, or
// why there is none.
std::string Unseal(std::span<unsigned char> bytes, std::uint32_t magic, std::uint64_t key, const NavTileGrid& grid,
                   std::span<unsigned char>& payload, std::uint64_t& checksum) {
    Header h;
    if (bytes.size() < sizeof h) return "it is cut short";
    std::memcpy(&h, bytes.data(), sizeof h);
    if (h.magic != magic) return "it is not a tile file";
    if (h.version != kBuildVersion || h.key != key || h.tilesX != grid.tilesX || h.tilesZ != grid.tilesZ)
        return "it was built from another ground or with other settings";
    payload = bytes.subspan(sizeof h);
    if (h.payloadSize != payload.size()) return "its size is wrong";
    checksum = h.checksum;
    return {};
}

constexpr const char* kChecksumWrong = "its checksum does not match";

// A layer of a tile framed by Read, and its mesh tile, to check.
struct FramedLayer {
    int tx, tz, layer;
    std::span<const unsigned char> bytes, mesh;
};

// The framed layers checked, a few threads at a time (a start reads a thousand), with the checksum
// beside them; the checksum's failure is said first, then the first layer in file order that
// does not hold.
std::string CheckFramed(std::span<const unsigned char> payload, std::uint64_t checksum,
                        const std::vector<FramedLayer>& framed, const NavTileGrid& grid, int tileCells,
                        bool checkLayers) {
    enum : unsigned char { kHolds, kLayerDamaged, kMeshDamaged };
    const int count = checkLayers ? static_cast<int>(framed.size()) : 0;
    std::vector<unsigned char> found(framed.size(), kHolds);
    bool sumHolds = false;
    constexpr int kLayersPerHelper = 128;
    // The checksum, the longest single job, goes first.
    RunSpread(count + 1, kLayersPerHelper, [&](int i) {
        if (i == 0) {
            sumHolds = Checksum(payload) == checksum;
            return true;
        }
        const FramedLayer& f = framed[static_cast<std::size_t>(i - 1)];
        const Rect place = grid.TileBounds(f.tx, f.tz);
        if (!LayerHolds(f.bytes, place, f.tx, f.tz, f.layer, tileCells)) found[i - 1] = kLayerDamaged;
        else if (!f.mesh.empty() && !MeshHolds(f.mesh, place, place.width / tileCells, f.tx, f.tz, f.layer))
            found[i - 1] = kMeshDamaged;
        return true;
    });
    if (!sumHolds) return kChecksumWrong;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i] == kHolds) continue;
        const std::string tile = std::to_string(framed[i].tx) + "," + std::to_string(framed[i].tz);
        return found[i] == kLayerDamaged ? "a layer of tile " + tile + " is damaged"
                                         : "a mesh tile of tile " + tile + " is damaged";
    }
    return {};
}

// Lays the payload out into tiles, listing each layer with its mesh tile; the carved meshes' bytes
// are only framed. Empty, or why the payload does not frame.
std::string Frame(std::span<unsigned char> payload, std::span<unsigned char> bytes, const NavTileGrid& grid,
                  std::vector<NavBuiltTile>& tiles, std::vector<FramedLayer>& framed) {
    Cursor in(payload);
    tiles.resize(static_cast<std::size_t>(grid.tilesX) * grid.tilesZ);
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            NavBuiltTile& t = tiles[static_cast<std::size_t>(tz) * grid.tilesX + tx];
            std::uint32_t count = 0, unused = 0;
            if (!in.Pair(count, unused) || count > 255) return "a tile's layer count is damaged";
            for (std::uint32_t i = 0; i < count; ++i) {
                std::uint32_t layerSize = 0, meshSize = 0;
                std::span<unsigned char> layer, mesh;
                if (!in.Pair(layerSize, meshSize) || !in.Take(layerSize, layer) || !in.Take(meshSize, mesh))
                    return "it is cut short";
                framed.push_back({tx, tz, static_cast<int>(i), layer, mesh});
                t.layers.push_back(layer);
                t.meshes.push_back(mesh);
                std::vector<NavCarvedMesh>& carved = t.carved.emplace_back();
                std::uint32_t variants = 0;
                if (!in.Pair(variants, unused) || variants > in.left() / 16) return "a tile's carved meshes are damaged";
                for (std::uint32_t v = 0; v < variants; ++v) {
                    std::uint32_t low = 0, high = 0, size = 0;
                    NavCarvedMesh& c = carved.emplace_back();
                    if (!in.Pair(low, high) || !in.Pair(size, unused) || !in.Take(size, c.mesh)) return "it is cut short";
                    c.key = low | (std::uint64_t{high} << 32);
                    c.fileAt = static_cast<std::uint64_t>(c.mesh.data() - bytes.data());
                    c.fileSize = size;
                }
            }
        }
    if (in.left() != 0) return "it has bytes past its last tile";
    return {};
}

}  // namespace

std::uint64_t Key(const NavGround& ground, const NavMeshSettings& s) {
    Fnv f;
    f.Int(kBuildVersion);
    f.Int(DT_NAVMESH_VERSION);
    f.Int(DT_TILECACHE_VERSION);
    f.Int(static_cast<std::int64_t>(ground.outline.size()));
    for (Vec2 p : ground.outline) f.Float(p.x), f.Float(p.y);
    f.Int(static_cast<std::int64_t>(ground.staticShapes.size()));
    for (const NavShape& sh : ground.staticShapes) {
        f.Int(static_cast<int>(sh.kind));
        for (float v : {sh.center.x, sh.center.y, sh.center.z, sh.size.x, sh.size.y, sh.size.z, sh.yawDegrees})
            f.Float(v);
    }
    for (float v : {s.agentRadius, s.agentHeight, s.cellSize, s.cellHeight}) f.Float(v);
    f.Int(s.tileCells);
    return f.h;
}

std::vector<unsigned char> Write(std::uint64_t key, const NavTileGrid& grid, const std::vector<NavBuiltTile>& tiles) {
    std::vector<unsigned char> payload;
    for (const NavBuiltTile& t : tiles) {
        AppendPair(payload, static_cast<std::uint32_t>(t.layers.size()), 0);
        for (std::size_t i = 0; i < t.layers.size(); ++i) {
            AppendPair(payload, static_cast<std::uint32_t>(t.layers[i].size()), static_cast<std::uint32_t>(t.meshes[i].size()));
            Append(payload, t.layers[i].data(), t.layers[i].size());
            Append(payload, t.meshes[i].data(), t.meshes[i].size());
            const std::vector<NavCarvedMesh>& carved = t.carved[i];
            AppendPair(payload, static_cast<std::uint32_t>(carved.size()), 0);
            for (const NavCarvedMesh& c : carved) {
                AppendPair(payload, static_cast<std::uint32_t>(c.key), static_cast<std::uint32_t>(c.key >> 32));
                AppendPair(payload, static_cast<std::uint32_t>(c.mesh.size()), 0);
                Append(payload, c.mesh.data(), c.mesh.size());
            }
        }
    }
    return Seal(key, grid, payload);
}

std::vector<unsigned char> Seal(std::uint64_t key, const NavTileGrid& grid, std::span<const unsigned char> payload) {
    return SealAs(kMagic, key, grid, payload);
}

// Framed front to back first (cheap), then checked (see CheckFramed).
std::string Read(std::span<unsigned char> bytes, std::uint64_t key, const NavTileGrid& grid, int tileCells,
                 std::vector<NavBuiltTile>& tiles) {
    tiles.clear();
    std::span<unsigned char> payload;
    std::uint64_t checksum = 0;
    if (std::string why = Unseal(bytes, kMagic, key, grid, payload, checksum); !why.empty()) return why;
    std::vector<FramedLayer> framed;
    const std::string framing = Frame(payload, bytes, grid, tiles, framed);
    const std::string why = CheckFramed(payload, checksum, framed, grid, tileCells, framing.empty());
    return why.empty() ? framing : why;
}

std::vector<unsigned char> WritePlayed(std::uint64_t key, const NavTileGrid& grid,
                                       const std::vector<NavPlayedMesh>& meshes) {
    // Written at save points during play: one block of its exact size, sealed where it lies, so
    // the heap's peak grows by the file and no more.
    std::size_t size = kHeaderSize;
    for (const NavPlayedMesh& m : meshes) size += 3 * 8 + Pad8(m.mesh.size());
    std::vector<unsigned char> block;
    block.reserve(size);
    block.resize(kHeaderSize);
    for (const NavPlayedMesh& m : meshes) {
        AppendPair(block, static_cast<std::uint32_t>(m.tx), static_cast<std::uint32_t>(m.tz));
        AppendPair(block, static_cast<std::uint32_t>(m.layer), static_cast<std::uint32_t>(m.mesh.size()));
        AppendPair(block, static_cast<std::uint32_t>(m.key), static_cast<std::uint32_t>(m.key >> 32));
        Append(block, m.mesh.data(), m.mesh.size());
    }
    SealInPlace(kPlayedMagic, key, grid, block);
    return block;
}

std::string ReadPlayed(std::span<unsigned char> bytes, std::uint64_t key, const NavTileGrid& grid,
                       std::vector<NavPlayedMesh>& meshes) {
    meshes.clear();
    std::span<unsigned char> payload;
    std::uint64_t checksum = 0;
    if (std::string why = Unseal(bytes, kPlayedMagic, key, grid, payload, checksum); !why.empty()) return why;
    if (Checksum(payload) != checksum) return kChecksumWrong;
    Cursor in(payload);
    while (in.left() > 0) {
        std::uint32_t tx = 0, tz = 0, layer = 0, size = 0, low = 0, high = 0;
        NavPlayedMesh m;
        if (!in.Pair(tx, tz) || !in.Pair(layer, size) || !in.Pair(low, high) || !in.Take(size, m.mesh))
            return "it is cut short";
        if (tx >= static_cast<std::uint32_t>(grid.tilesX) || tz >= static_cast<std::uint32_t>(grid.tilesZ) ||
            layer > 255)
            return "a mesh's place is damaged";
        m.tx = static_cast<int>(tx);
        m.tz = static_cast<int>(tz);
        m.layer = static_cast<int>(layer);
        m.key = low | (std::uint64_t{high} << 32);
        meshes.push_back(m);
    }
    return {};
}

bool MeshTileHolds(std::span<const unsigned char> mesh, const NavTileGrid& grid, int tileCells, int tx, int tz,
                   int layer) {
    const Rect place = grid.TileBounds(tx, tz);
    return MeshHolds(mesh, place, place.width / tileCells, tx, tz, layer);
}

}  // namespace nav_tile_file
}  // namespace eng
