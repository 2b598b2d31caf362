// The navigation tile reader, past its checksum: the input edits a tile file of a small ground as
// a fresh build writes it, and the edited payload is sealed with the right key and checksum, as a
// crafted file would be. The input is a list of five-byte edits (a little-endian offset into the
// payload, then the byte to put there); a first byte of 0xff cuts the payload at the first
// edit's offset instead. Whatever the file holds, the start reads it or builds the tiles afresh,
// and paths and an obstacle over every tile work on what it made.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_tile_file.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kFile = "/tiles";

eng::NavGround Ground() {
    eng::NavGround g;
    g.outline = {{-12, -10}, {12, -10}, {12, 10}, {0, 2}, {-12, 10}};
    g.staticShapes = {{eng::NavShapeKind::Box, {-4, 0, -4}, {3, 2, 2}, 0},
                      {eng::NavShapeKind::Cylinder, {5, 0, -5}, {2, 2, 2}, 0},
                      {eng::NavShapeKind::Box, {6, 0, 5}, {2, 2, 3}, 30}};
    return g;
}

// The payload of a fresh build's file, built once.
const std::vector<unsigned char>& FreshPayload() {
    static const std::vector<unsigned char> payload = [] {
        auto nav = eng::DetourNav::Build(Ground(), {});
        const eng::NavTileGrid grid = eng::NavTileGrid::For(Ground().Bounds(), {});
        std::vector<unsigned char> file = eng::nav_tile_file::Write(eng::nav_tile_file::Key(Ground(), {}), grid, nav->Tiles());
        return std::vector<unsigned char>(file.begin() + eng::nav_tile_file::kHeaderSize, file.end());
    }();
    return payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch_Folder folder("nav");
    static const eng::NavGround ground = Ground();
    static const eng::NavTileGrid grid = eng::NavTileGrid::For(ground.Bounds(), {});
    static const std::uint64_t key = eng::nav_tile_file::Key(ground, {});
    std::vector<unsigned char> payload = FreshPayload();
    const bool cut = size > 0 && data[0] == 0xff;
    for (std::size_t at = cut ? 1 : 0; at + 5 <= size; at += 5) {
        std::uint32_t offset;
        std::memcpy(&offset, data + at, 4);
        if (cut) {
            payload.resize(offset % (payload.size() + 1));
            break;
        }
        payload[offset % payload.size()] = data[at + 4];
    }
    folder.Clear();
    const std::vector<unsigned char> file = eng::nav_tile_file::Seal(key, grid, payload);
    folder.files().WriteBytes(kFile, std::span<const std::uint8_t>(file.data(), file.size()));

    std::unique_ptr<eng::DetourNav> nav = eng::DetourNav::Build(ground, {}, &folder.files(), kFile);
    if (!nav) fuzz::Broken("a tile file kept the navigation from being built");
    const eng::Vec3 points[] = {{-10, 0, -8}, {10, 0, -8}, {-10, 0, 8}, {10, 0, 8}, {0, 0, -2}};
    eng::NavPath path;
    for (eng::Vec3 a : points)
        for (eng::Vec3 b : points) nav->FindPath(a, b, path);
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const eng::Rect r = grid.TileBounds(tx, tz);
            nav->AddObstacle({eng::NavShapeKind::Box, {r.x + r.width / 2, 0, r.y + r.height / 2}, {1.5f, 2, 1.5f}, 0});
        }
    nav->Commit();
    for (eng::Vec3 a : points) nav->FindPath(a, points[4], path);
    return 0;
}
