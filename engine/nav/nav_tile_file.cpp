#include "engine/nav/nav_tile_file.h"

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cstring>

#include "engine/nav/nav_layer_packer.h"

namespace eng {

bool NavBuiltTile::operator==(const NavBuiltTile& o) const {
    auto same = [](const std::vector<std::span<unsigned char>>& a, const std::vector<std::span<unsigned char>>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](auto x, auto y) {
            return std::equal(x.begin(), x.end(), y.begin(), y.end());
        });
    };
    return same(layers, o.layers) && same(meshes, o.meshes);
}

namespace nav_tile_file {
namespace {

constexpr std::uint32_t kMagic = 0x31544e56;  // "VNT1"
// Raise when the tile build (nav_tile_builder.cpp) changes what it makes of a ground.
constexpr std::uint32_t kBuildVersion = 2;  // 2: layers packed in runs

struct Header {
    std::uint32_t magic = kMagic;
    std::uint32_t version = kBuildVersion;
    std::uint64_t key = 0;
    std::int32_t tilesX = 0, tilesZ = 0;
    std::uint64_t payloadSize = 0;
    std::uint64_t checksum = 0;
};
static_assert(sizeof(Header) == 40);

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

// A layer as the packer leaves it: the header, then heights, areas and connections packed.
bool LayerHolds(std::span<const unsigned char> b, int tx, int tz, int tileCells) {
    dtTileCacheLayerHeader h;
    const auto headerSize = static_cast<std::size_t>(Align4(sizeof h));
    if (b.size() < headerSize) return false;
    std::memcpy(&h, b.data(), sizeof h);
    const std::int64_t cells = std::int64_t{h.width} * h.height;
    return h.magic == DT_TILECACHE_MAGIC && h.version == DT_TILECACHE_VERSION && h.tx == tx && h.ty == tz &&
           h.width == tileCells && h.height == tileCells &&
           NavLayerPacker::UnpacksTo(b.subspan(headerSize), static_cast<std::size_t>(3 * cells));
}

// A mesh tile whose parts, as its header counts them, fill it exactly.
bool MeshHolds(std::span<const unsigned char> b, int tx, int tz, int layer) {
    dtMeshHeader h;
    if (b.size() < sizeof h) return false;
    std::memcpy(&h, b.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.x != tx || h.y != tz || h.layer != layer)
        return false;
    const std::int64_t counts[] = {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                                   h.detailTriCount, h.bvNodeCount, h.offMeshConCount};
    for (std::int64_t c : counts)
        if (c < 0 || c > (1 << 24)) return false;
    const std::int64_t size = Align4(sizeof(dtMeshHeader)) + Align4(12 * std::int64_t{h.vertCount}) +
                              Align4(std::int64_t{sizeof(dtPoly)} * h.polyCount) +
                              Align4(std::int64_t{sizeof(dtLink)} * h.maxLinkCount) +
                              Align4(std::int64_t{sizeof(dtPolyDetail)} * h.detailMeshCount) +
                              Align4(12 * std::int64_t{h.detailVertCount}) + Align4(4 * std::int64_t{h.detailTriCount}) +
                              Align4(std::int64_t{sizeof(dtBVNode)} * h.bvNodeCount) +
                              Align4(std::int64_t{sizeof(dtOffMeshConnection)} * h.offMeshConCount);
    return static_cast<std::int64_t>(b.size()) == size;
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
    std::vector<unsigned char> out(sizeof(Header), 0);
    for (const NavBuiltTile& t : tiles) {
        AppendPair(out, static_cast<std::uint32_t>(t.layers.size()), 0);
        for (std::size_t i = 0; i < t.layers.size(); ++i) {
            AppendPair(out, static_cast<std::uint32_t>(t.layers[i].size()), static_cast<std::uint32_t>(t.meshes[i].size()));
            Append(out, t.layers[i].data(), t.layers[i].size());
            Append(out, t.meshes[i].data(), t.meshes[i].size());
        }
    }
    Header h;
    h.key = key;
    h.tilesX = grid.tilesX;
    h.tilesZ = grid.tilesZ;
    h.payloadSize = out.size() - sizeof(Header);
    h.checksum = Checksum(std::span(out).subspan(sizeof(Header)));
    std::memcpy(out.data(), &h, sizeof h);
    return out;
}

std::string Read(std::span<unsigned char> bytes, std::uint64_t key, const NavTileGrid& grid, int tileCells,
                 std::vector<NavBuiltTile>& tiles) {
    tiles.clear();
    Header h;
    if (bytes.size() < sizeof h) return "it is cut short";
    std::memcpy(&h, bytes.data(), sizeof h);
    if (h.magic != kMagic) return "it is not a tile file";
    if (h.version != kBuildVersion || h.key != key || h.tilesX != grid.tilesX || h.tilesZ != grid.tilesZ)
        return "it was built from another ground or with other settings";
    const std::span<unsigned char> payload = bytes.subspan(sizeof h);
    if (h.payloadSize != payload.size()) return "its size is wrong";
    if (h.checksum != Checksum(payload)) return "its checksum does not match";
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
                if (!LayerHolds(layer, tx, tz, tileCells)) return "a layer of tile " + std::to_string(tx) + "," + std::to_string(tz) + " is damaged";
                if (!mesh.empty() && !MeshHolds(mesh, tx, tz, static_cast<int>(i)))
                    return "a mesh tile of tile " + std::to_string(tx) + "," + std::to_string(tz) + " is damaged";
                t.layers.push_back(layer);
                t.meshes.push_back(mesh);
            }
        }
    if (in.left() != 0) return "it has bytes past its last tile";
    return {};
}

}  // namespace nav_tile_file
}  // namespace eng
