// Tiles kept in the data folder: read back they make the mesh a fresh build makes, and a file that
// is damaged, of another ground or out of step with the build is logged and built over.
#include "engine/nav/nav_tile_file.h"

#include <DetourNavMesh.h>
#include <DetourTileCacheBuilder.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_layer_packer.h"
#include "nav_test_util.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using namespace eng;

namespace {

// The path the tests hand to DetourNav::Build along with a folder, and use again to read, write or
// look for the file there. Both sides must use the same name, or a second build would not find
// what the first one wrote.
constexpr const char* kFile = "/tiles";

// Concave, with shapes of every kind and turn, over several tiles.
NavGround Ground() {
    // The corner at (0, 5) cuts a notch into the far side: a straight line from (-25, 20) to (25,
    // 20) crosses x = 0 at z = 20, outside the ground, so a path between those points has to bend
    // round the notch.
    NavGround g;
    g.outline = {{-30, -25}, {30, -25}, {30, 25}, {0, 5}, {-30, 25}};
    g.staticShapes = {nav_test::Box(-10, -10, 4, 2), nav_test::Box(12, -8, 3, 5, 30),
                      {NavShapeKind::Cylinder, {5, 0, -15}, {3, 2, 3}, 0}, nav_test::Box(-20, 10, 2, 2, 45)};
    return g;
}

// Asks for a path between every ordered pair of six points, each point to itself included, which
// gives 36 paths in a fixed order. That order lets SamePaths compare two meshes index by index.
std::vector<NavPath> Paths(DetourNav& nav) {
    // The first four points lie near the outer corners, two on each side of the notch. The last,
    // (12, -8), is the centre of a turned box of Ground(), so the list also holds paths that start
    // or end inside a static shape.
    const Vec3 points[] = {{-25, 0, -20}, {25, 0, -20}, {-25, 0, 20}, {25, 0, 20}, {0, 0, -5}, {12, 0, -8}};
    std::vector<NavPath> out;
    for (Vec3 a : points)
        for (Vec3 b : points) nav.FindPath(a, b, out.emplace_back());
    return out;
}

// Statuses and corners must be equal with no tolerance. That suits meshes expected to match byte
// for byte; meshes that were merely close could fail here.
bool SamePaths(const std::vector<NavPath>& a, const std::vector<NavPath>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].status() != b[i].status() || a[i].corners() != b[i].corners()) return false;
    return true;
}

TEST(NavTileFileTest, KeptTilesMakeTheMeshAFreshBuildMakes) {
    testing_support::TempDataFolder folder;
    const NavGround ground = Ground();
    auto fresh = DetourNav::Build(ground, {});
    // The folder starts empty, so this build has nothing to read and leaves its tiles there for
    // the next one. The order of these two builds matters: swapped, the flags checked below would
    // swap as well.
    auto first = DetourNav::Build(ground, {}, &folder.files(), kFile);
    auto kept = DetourNav::Build(ground, {}, &folder.files(), kFile);
    ASSERT_TRUE(fresh && first && kept);
    EXPECT_FALSE(first->builtFromKeptTiles());
    EXPECT_TRUE(kept->builtFromKeptTiles());
    // Byte for byte, layers and mesh tiles with their links.
    EXPECT_EQ(fresh->Tiles(), first->Tiles());
    EXPECT_EQ(fresh->Tiles(), kept->Tiles());
    EXPECT_TRUE(SamePaths(Paths(*fresh), Paths(*kept)));

    // Obstacles carve the kept tiles as they carve fresh ones, and go again.
    for (DetourNav* nav : {fresh.get(), kept.get()}) {
        const NavObstacleId a = nav->AddObstacle(nav_test::Box(-5, 15, 6, 2));
        nav->AddObstacle({NavShapeKind::Cylinder, {20, 0, 0}, {4, 2, 4}, 0});
        nav->Commit();
        // The removal and the new box go in with the one Commit below, so that commit both
        // restores and carves tiles. The cylinder from the first commit stays standing throughout.
        nav->RemoveObstacle(a);
        nav->AddObstacle(nav_test::Box(0, -20, 8, 1, 20));
        nav->Commit();
    }
    // Links take their slots in the order tiles go in, so whole tiles can be compared only because
    // both meshes went through the same changes and commits in the same order.
    EXPECT_EQ(fresh->Tiles(), kept->Tiles());
    EXPECT_TRUE(SamePaths(Paths(*fresh), Paths(*kept)));
}

struct Damage {
    const char* name;
    // Gets the bytes of the whole file and may change, shorten or replace them.
    std::function<void(std::vector<std::uint8_t>&)> apply;
    // Text the log must hold after the rebuild. It ties each case to the check meant to refuse it,
    // so a file refused for some other reason fails the test.
    const char* why;
};

TEST(NavTileFileTest, ADamagedOrOutdatedFileIsLoggedAndBuiltOver) {
    const NavGround ground = Ground();
    NavGround other = ground;
    // Drops only the last static shape and leaves the outline as it was, so the two grounds differ
    // by one small box.
    other.staticShapes.pop_back();
    // The cases go from broken bytes to files that are whole but do not belong here. The 64 bytes
    // of 'x' must be reported as no tile file and the 20 bytes as cut short, so the first has to
    // be long enough to get past the length check.
    const Damage cases[] = {
        {"a byte flipped", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "checksum"},
        {"cut short", [](auto& b) { b.erase(b.end() - 100, b.end()); }, "size"},
        {"only a header's worth", [](auto& b) { b.resize(20); }, "cut short"},
        {"not a tile file", [](auto& b) { b.assign(64, 'x'); }, "not a tile file"},
        {"of another ground",
         [&](auto& b) {
             // This file is sound in itself: key, grid and tiles all come from the other ground.
             // Only its key can tell that it does not belong.
             auto nav = DetourNav::Build(other, {});
             b = nav_tile_file::Write(nav_tile_file::Key(other, {}), NavTileGrid::For(other.Bounds(), {}), nav->Tiles());
         },
         "another ground"},
        {"other settings",
         [&](auto& b) {
             NavMeshSettings s;
             // The same settings go to the build, the key and the grid, so the file agrees with
             // itself and differs only from the default settings the test builds with.
             s.agentRadius = 0.5f;
             auto nav = DetourNav::Build(ground, s);
             b = nav_tile_file::Write(nav_tile_file::Key(ground, s), NavTileGrid::For(ground.Bounds(), s), nav->Tiles());
         },
         "other settings"},
        // Whole and of this key, but not what the build makes now (as after a change to it).
        {"out of step with the build",
         [&](auto& b) {
             auto nav = DetourNav::Build(ground, {});
             std::vector<NavBuiltTile> tiles = nav->Tiles();
             const NavTileGrid grid = NavTileGrid::For(ground.Bounds(), {});
             // Tiles lie row by row, so the middle one is at (tilesZ / 2) * tilesX + tilesX / 2; a
             // grid of 7 by 6 gives 3 * 7 + 3 = 24. It has to be this tile, as it is the one a
             // start builds afresh to compare. The span is a view, so the change below lands in
             // tiles itself.
             std::span<unsigned char> layer = tiles[(grid.tilesZ / 2) * grid.tilesX + grid.tilesX / 2].layers.at(0);
             // A height range a build would not give, yet one every cell fits in.
             layer[offsetof(dtTileCacheLayerHeader, hmax)] += 1;
             b = nav_tile_file::Write(nav_tile_file::Key(ground, {}), grid, tiles);
         },
         "differs"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a folder of its own, so a file written over by an earlier case cannot
        // serve this one.
        testing_support::TempDataFolder folder;
        auto fresh = DetourNav::Build(ground, {}, &folder.files(), kFile);
        std::vector<std::uint8_t> bytes = *folder.files().ReadBytes(kFile);
        c.apply(bytes);
        ASSERT_TRUE(folder.files().WriteBytes(kFile, bytes));
        // Capturing starts after the first build and the damage, so the lines checked come from
        // the rebuild.
        testing_support::LogCapture log;
        auto rebuilt = DetourNav::Build(ground, {}, &folder.files(), kFile);
        ASSERT_TRUE(rebuilt);
        EXPECT_FALSE(rebuilt->builtFromKeptTiles());
        EXPECT_TRUE(log.Contains("are not used")) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_TRUE(log.Contains(c.why)) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_EQ(rebuilt->Tiles(), fresh->Tiles());
        // The file was built over and serves the next start.
        auto next = DetourNav::Build(ground, {}, &folder.files(), kFile);
        EXPECT_TRUE(next->builtFromKeptTiles());
    }
}

// A tile's layer and mesh tile as bytes of its own, to craft.
struct Crafted_Tile {
    std::vector<unsigned char> layer, mesh;
    // Copies the value out instead of casting the pointer, since the bytes hold no T object and an
    // offset need not be aligned for one. T must be trivially copyable, and the caller keeps at +
    // sizeof(T) within the mesh.
    template <class T> T Get(std::size_t at) const {
        T v;
        std::memcpy(&v, mesh.data() + at, sizeof v);
        return v;
    }
    template <class T> void Set(std::size_t at, T v) { std::memcpy(mesh.data() + at, &v, sizeof v); }
    dtMeshHeader Header() const { return Get<dtMeshHeader>(0); }
    // Steps over the header and the vertices, three floats or 12 bytes each. With a 100-byte
    // header, 10 vertices and 32-byte polygons, polygon 2 is at 100 + 120 + 64 = 284. Passing
    // polyCount gives the end of the polygons, which is where the links begin.
    std::size_t PolyAt(int p) const {
        return Align(sizeof(dtMeshHeader)) + Align(12 * std::size_t(Header().vertCount)) + sizeof(dtPoly) * p;
    }
    std::size_t DetailTrisAt() const {
        // The counts are read from the bytes at each call, so an edit that changes a count in the
        // header also moves the offsets worked out after it.
        const dtMeshHeader h = Header();
        // After the polygons come the links, one detail record per detail mesh and the detail
        // vertices, each block rounded up to 4 bytes; the detail triangles follow.
        return PolyAt(h.polyCount) + Align(sizeof(dtLink) * h.maxLinkCount) + Align(sizeof(dtPolyDetail) * h.detailMeshCount) +
               Align(12 * std::size_t(h.detailVertCount));
    }
    template <class T>
    void SetInLayer(std::size_t at, T v) {
        std::memcpy(layer.data() + at, &v, sizeof v);
    }
    dtTileCacheLayerHeader LayerHeader() const {
        dtTileCacheLayerHeader h;
        std::memcpy(&h, layer.data(), sizeof h);
        return h;
    }
    void EditConnections(const std::function<void(unsigned char* cons, int w)>& edit) {
        EditCells([&](unsigned char*, unsigned char*, unsigned char* cons, int w) { edit(cons, w); });
    }
    // The layer's cells (heights, areas, connections), unpacked, changed and packed again.
    void EditCells(const std::function<void(unsigned char* heights, unsigned char* areas, unsigned char* cons,
                                            int w)>& edit) {
        // The packed cells begin after the header rounded up to 4 bytes. The header itself is not
        // packed, so edits to its fields need no unpacking.
        const std::size_t head = Align(sizeof(dtTileCacheLayerHeader));
        dtTileCacheLayerHeader h;
        std::memcpy(&h, layer.data(), sizeof h);
        const int cells = h.width * h.height;
        NavLayerPacker packer;
        // Three grids of one byte per cell lie end to end: a layer of 48 by 48 has 2304 cells, so
        // areas start at 2304, connections at 4608 and the whole takes 6912 bytes. The packed
        // buffer has the packer's largest possible size, as edited cells may pack worse than
        // before.
        std::vector<unsigned char> grids(3 * cells), packed(packer.maxCompressedSize(3 * cells));
        int size = 0;
        ASSERT_TRUE(dtStatusSucceed(packer.decompress(layer.data() + head, int(layer.size() - head),
                                                      grids.data(), int(grids.size()), &size)));
        // Only the width is passed on. Edits that search up to w * w therefore count on a square
        // layer. If an ASSERT inside an edit fails, only that edit returns: the cells are still
        // packed again and the test is marked as failed.
        edit(grids.data(), grids.data() + cells, grids.data() + 2 * cells, h.width);
        ASSERT_TRUE(
            dtStatusSucceed(packer.compress(grids.data(), size, packed.data(), int(packed.size()), &size)));
        // Cuts the layer back to its header before adding the new bytes, since the new packing may
        // be shorter or longer than the old. Only the first size bytes of the buffer are packed
        // data.
        layer.resize(head);
        layer.insert(layer.end(), packed.begin(), packed.begin() + size);
    }
    // Rounds up to a multiple of 4: 54 becomes 57 & ~3 = 56, and 56 stays 56.
    static std::size_t Align(std::size_t n) { return (n + 3) & ~std::size_t{3}; }
};

// Files whose checksum and sizes hold but whose indexes point outside their tile, as a crafted
// file would: the mesh and the tile cache index by them at once or when an obstacle rebuilds the
// tile. The reader refuses each, and the tiles are built over.
TEST(NavTileFileTest, ACraftedFileWithIndexesOutsideItsTileIsRefused) {
    const NavGround ground = Ground();
    const NavTileGrid grid = NavTileGrid::For(ground.Bounds(), {});
    auto fresh = DetourNav::Build(ground, {});
    const std::vector<NavBuiltTile> built = fresh->Tiles();
    // A tile of the first row that has ground (not the middle tile, which a start builds afresh).
    std::size_t pick = 0;
    while (built[pick].meshes.empty() || built[pick].meshes[0].empty()) ++pick;
    // An index below tilesX means row 0. The middle tile is in row tilesZ / 2, so with two rows or
    // more the two are never the same tile.
    ASSERT_LT(pick, std::size_t(grid.tilesX));
    struct Craft {
        const char* name;
        std::function<void(Crafted_Tile&)> apply;
        const char* why;
    };
    // In a cell's connections, bit 1 leads to x - 1, 2 to z + 1, 4 to x + 1 and 8 to z - 1. Bit 1
    // on cell 0 thus leads off the layer, and the cases on empty cells below pick their bits the
    // same way.
    const Craft cases[] = {
        {"a layer numbered past the tile's layers",
         [](Crafted_Tile& t) { t.layer[offsetof(dtTileCacheLayerHeader, tlayer)] = 9; }, "a layer of tile"},
        {"a cell connected off the layer's edge",
         [](Crafted_Tile& t) { t.EditConnections([](unsigned char* cons, int) { cons[0] |= 1; }); }, "a layer of tile"},
        {"a polygon corner past the vertices",
         [](Crafted_Tile& t) {
             t.Set<unsigned short>(t.PolyAt(0) + offsetof(dtPoly, verts), static_cast<unsigned short>(t.Header().vertCount + 40));
         },
         "a mesh tile of tile"},
        {"a neighbour past the polygons",
         [](Crafted_Tile& t) {
             // Neighbours are stored as index plus one, with 0 for none. With 5 polygons the
             // values 1 to 5 are in range, and 7 would mean polygon 6, which does not exist.
             t.Set<unsigned short>(t.PolyAt(0) + offsetof(dtPoly, neis), static_cast<unsigned short>(t.Header().polyCount + 2));
         },
         "a mesh tile of tile"},
        {"a polygon with too many corners",
         [](Crafted_Tile& t) { t.Set<unsigned char>(t.PolyAt(0) + offsetof(dtPoly, vertCount), 200); }, "a mesh tile of tile"},
        {"a polygon without detail triangles (the nearest-point search reads no edge at all)",
         [](Crafted_Tile& t) {
             const dtMeshHeader h = t.Header();
             // The detail records start where the links end, and the first one belongs to polygon
             // 0.
             const std::size_t details = t.PolyAt(h.polyCount) + Crafted_Tile::Align(sizeof(dtLink) * h.maxLinkCount);
             t.Set<unsigned char>(details + offsetof(dtPolyDetail, triCount), 0);
         },
         "a mesh tile of tile"},
        {"a detail triangle corner past the detail vertices",
         [](Crafted_Tile& t) { t.Set<unsigned char>(t.DetailTrisAt(), 250); }, "a mesh tile of tile"},
        {"a vertex that is not a number (the path search would never end)",
         [](Crafted_Tile& t) { t.Set<float>(Crafted_Tile::Align(sizeof(dtMeshHeader)) + 4, std::nanf("")); },
         "a mesh tile of tile"},
        {"a vertex far outside the tile",
         [](Crafted_Tile& t) { t.Set<float>(Crafted_Tile::Align(sizeof(dtMeshHeader)) + 4, -1e30f); },
         "a mesh tile of tile"},
        // The header's bounds: the tile cache places the tile and every obstacle by them.
        {"a layer bound with a byte of its top changed",
         [](Crafted_Tile& t) { t.layer[offsetof(dtTileCacheLayerHeader, bmin) + 3] ^= 0x01; },
         "a layer of tile"},
        {"a layer bound that is not a number (the path search would never end)",
         [](Crafted_Tile& t) {
             t.SetInLayer<float>(offsetof(dtTileCacheLayerHeader, bmax) + 4, std::nanf(""));
         },
         "a layer of tile"},
        {"a layer that says it lies on the next tile",
         [&](Crafted_Tile& t) {
             const dtTileCacheLayerHeader h = t.LayerHeader();
             // Both bounds move by one tile, so the layer keeps its right size and only its place
             // is wrong. A check of the extent alone would let it through.
             t.SetInLayer<float>(offsetof(dtTileCacheLayerHeader, bmin), h.bmin[0] + grid.tileSize);
             t.SetInLayer<float>(offsetof(dtTileCacheLayerHeader, bmax), h.bmax[0] + grid.tileSize);
         },
         "a layer of tile"},
        // The cells: the region and contour passes of an obstacle's rebuild trust them.
        {"an empty cell with an area",
         [](Crafted_Tile& t) {
             t.EditCells([](unsigned char* heights, unsigned char* areas, unsigned char*, int w) {
                 // Height 0xff marks a cell with no ground. The search takes the first such cell,
                 // and the assert after it makes sure there was one.
                 int i = 0;
                 while (i < w * w && heights[i] != 0xff) ++i;
                 ASSERT_LT(i, w * w);
                 areas[i] = DT_TILECACHE_WALKABLE_AREA;
             });
         },
         "a layer of tile"},
        {"a cell above the layer's height range",
         [](Crafted_Tile& t) {
             const dtTileCacheLayerHeader h = t.LayerHeader();
             t.EditCells([&](unsigned char* heights, unsigned char*, unsigned char*, int w) {
                 int i = 0;
                 while (i < w * w && heights[i] == 0xff) ++i;
                 ASSERT_LT(i, w * w);
                 // Heights count from hmin: with hmin 10 and hmax 14 the cells hold 0 to 4, and
                 // this writes 5. The cap at 0xfe keeps the cell from turning into an empty one,
                 // which would be a different case.
                 heights[i] = static_cast<unsigned char>(std::min(0xfe, h.hmax - h.hmin + 1));
             });
         },
         "a layer of tile"},
        // A used cell beside an empty one, connected to it: in a middle row and in the first.
        {"a cell connected to an empty cell",
         [](Crafted_Tile& t) {
             t.EditCells([](unsigned char* heights, unsigned char*, unsigned char* cons, int w) {
                 // Starts in the second row and ends before the last: with w = 48, from 49 up to
                 // 2255. The cell found has ground and its neighbour at x + 1 has none, so bit 4
                 // joins the two.
                 int i = w + 1;
                 while (i < w * (w - 1) && !(heights[i] != 0xff && heights[i + 1] == 0xff)) ++i;
                 ASSERT_LT(i, w * (w - 1));
                 cons[i] |= 4;
             });
         },
         "a layer of tile"},
        {"an empty cell of the first row with a connection",
         [](Crafted_Tile& t) {
             t.EditCells([](unsigned char* heights, unsigned char*, unsigned char* cons, int w) {
                 int i = 0;
                 while (i < w && heights[i] != 0xff) ++i;
                 ASSERT_LT(i, w);
                 // Bit 2 leads to the next row, which is inside the layer, so the edge check has
                 // nothing to refuse. What is wrong is that an empty cell has a connection at all.
                 cons[i] |= 2;
             });
         },
         "a layer of tile"},
        {"an area the build never makes",
         [](Crafted_Tile& t) {
             t.EditCells([](unsigned char* heights, unsigned char* areas, unsigned char*, int w) {
                 int i = 0;
                 while (i < w * w && heights[i] == 0xff) ++i;
                 ASSERT_LT(i, w * w);
                 areas[i] = 7;
             });
         },
         "a layer of tile"},
        {"no room for links",
         [](Crafted_Tile& t) {
             dtMeshHeader h = t.Header();
             // The old count is kept because the erase below needs the length of the link block
             // after the header already says 0.
             const int links = h.maxLinkCount;
             h.maxLinkCount = 0;
             t.Set(0, h);
             // Takes the link bytes out as well, so that the tile's length still fits its header
             // and a plain size check passes. PolyAt depends on the vertex and polygon counts
             // alone, so it still finds the old start of the links.
             t.mesh.erase(t.mesh.begin() + t.PolyAt(h.polyCount), t.mesh.begin() + t.PolyAt(h.polyCount) + Crafted_Tile::Align(sizeof(dtLink) * links));
         },
         "a mesh tile of tile"},
    };
    for (const Craft& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied anew from the built tiles for each case, so edits do not pile up from one case to
        // the next.
        Crafted_Tile t{{built[pick].layers[0].begin(), built[pick].layers[0].end()},
                       {built[pick].meshes[0].begin(), built[pick].meshes[0].end()}};
        c.apply(t);
        std::vector<NavBuiltTile> tiles = built;
        tiles[pick].layers[0] = t.layer;
        tiles[pick].meshes[0] = t.mesh;
        testing_support::TempDataFolder folder;
        // Written with the right key and grid, and after the edit, so the checksum covers the
        // changed bytes and the refusal has to come from the checks on the tile's contents.
        ASSERT_TRUE(folder.files().WriteBytes(kFile, nav_tile_file::Write(nav_tile_file::Key(ground, {}), grid, tiles)));
        testing_support::LogCapture log;
        auto nav = DetourNav::Build(ground, {}, &folder.files(), kFile);
        ASSERT_TRUE(nav);
        EXPECT_FALSE(nav->builtFromKeptTiles());
        EXPECT_TRUE(log.Contains(c.why)) << (log.lines.empty() ? "" : log.lines[0]);
        // An obstacle over the crafted tile rebuilds it from its layer.
        const Rect area = grid.TileBounds(int(pick) % grid.tilesX, int(pick) / grid.tilesX);
        nav->AddObstacle(nav_test::Box(area.x + area.width / 2, area.y + area.height / 2, 3, 3));
        nav->Commit();
        // The paths themselves are not compared. The searches only have to come to an end on the
        // rebuilt tile.
        Paths(*nav);
        auto next = DetourNav::Build(ground, {}, &folder.files(), kFile);
        EXPECT_TRUE(next->builtFromKeptTiles());
        // The obstacle added above belongs to nav alone: the file holds the tiles as built,
        // without it.
        EXPECT_EQ(next->Tiles(), built);
    }
}

// Tiles shipped with the content go before the data folder: while they hold nothing is built or
// written; shipped tiles of another ground are logged and passed over for the kept or built ones.
TEST(NavTileFileTest, ShippedTilesGoFirstAndStaleOnesArePassedOver) {
    const NavGround ground = Ground();
    NavGround other = ground;
    other.staticShapes.pop_back();
    testing_support::TempDataFolder content, data;
    // Shipped tiles are given as a full path, unlike kFile, which is a name within the data
    // folder.
    const std::string shipped = content.files().PathOf("/ground.navtiles");
    auto fresh = DetourNav::Build(ground, {});
    ASSERT_TRUE(content.files().WriteBytes("/ground.navtiles",
                                           nav_tile_file::Write(nav_tile_file::Key(ground, {}),
                                                                NavTileGrid::For(ground.Bounds(), {}), fresh->Tiles())));
    {
        testing_support::LogCapture log;
        auto nav = DetourNav::Build(ground, {}, &data.files(), kFile, shipped);
        ASSERT_TRUE(nav);
        EXPECT_TRUE(nav->builtFromKeptTiles());
        // The message is evaluated only when the check fails, and then there is at least one line
        // to show.
        EXPECT_TRUE(log.lines.empty()) << log.lines[0];
        // Besides showing that nothing was written, this sets up the loop below, whose first pass
        // counts on an empty data folder.
        EXPECT_FALSE(data.files().Exists(kFile));
        EXPECT_EQ(nav->Tiles(), fresh->Tiles());
        EXPECT_TRUE(SamePaths(Paths(*fresh), Paths(*nav)));
    }
    auto stale = DetourNav::Build(other, {});
    ASSERT_TRUE(content.files().WriteBytes("/ground.navtiles",
                                           nav_tile_file::Write(nav_tile_file::Key(other, {}),
                                                                NavTileGrid::For(other.Bounds(), {}), stale->Tiles())));
    // The data folder is shared by the two passes on purpose. The first finds no kept file, builds
    // the tiles and writes them; the second passes over the same stale shipped file and reads what
    // the first one left.
    for (bool keptBefore : {false, true}) {
        SCOPED_TRACE(keptBefore ? "kept in the data folder" : "first start");
        testing_support::LogCapture log;
        auto nav = DetourNav::Build(ground, {}, &data.files(), kFile, shipped);
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->builtFromKeptTiles(), keptBefore);
        EXPECT_TRUE(log.Contains("ground.navtiles are not used")) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_TRUE(data.files().Exists(kFile));
        EXPECT_EQ(nav->Tiles(), fresh->Tiles());
    }
    // No shipped file at all: as before, silently.
    testing_support::LogCapture log;
    auto nav = DetourNav::Build(ground, {}, &data.files(), kFile, content.files().PathOf("/missing.navtiles"));
    // The tiles come from the file the loop left in the data folder. A shipped path with no file
    // behind it is an ordinary case, so unlike a stale file it must log nothing.
    ASSERT_TRUE(nav && nav->builtFromKeptTiles());
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
