// Tiles built in play, kept at a save point: the next start with the same obstacles builds none
// and makes the mesh a start that built them makes; a kept mesh whose obstacles changed since, or
// a damaged file, is built over.
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_tile_file.h"
#include "nav_test_util.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using namespace eng;

namespace {

constexpr const char* kFile = "/tiles";
const std::string kPlayed = std::string(kFile) + DetourNav::kPlayedSuffix;

NavShape Tree(float x, float z) { return {NavShapeKind::Cylinder, {x, 0, z}, {1.2f, 2, 1.2f}, 0}; }

// A wood over several tiles, as a layout ships it: its tiles carved ahead under every tree.
struct Wood {
    NavGround ground = NavGround::FromRect({-20, -20, 40, 40});
    std::vector<NavShape> trees;
    testing_support::TempDataFolder shipped;
    std::string shippedPath = shipped.path() + "/wood.navtiles";

    Wood() {
        for (float x = -16; x <= 16; x += 4)
            for (float z = -16; z <= 16; z += 8) trees.push_back(Tree(x, z));
        auto nav = DetourNav::Build(ground, {});
        nav->CarveAhead({trees});
        shipped.files().WriteBytes("/wood.navtiles", nav_tile_file::Write(nav_tile_file::Key(ground, {}),
                                                                          NavTileGrid::For(ground.Bounds(), {}), nav->Tiles()));
    }
    // A start: the mesh, then the standing trees carved in one commit.
    std::unique_ptr<DetourNav> Start(Files* data, const std::vector<NavShape>& standing) const {
        auto nav = DetourNav::Build(ground, {}, data, data ? kFile : "", shippedPath);
        for (const NavShape& t : standing) nav->AddObstacle(t);
        nav->Commit();
        return nav;
    }
    // Every third tree felled.
    std::vector<NavShape> Standing() const {
        std::vector<NavShape> out;
        for (std::size_t i = 0; i < trees.size(); ++i)
            if (i % 3 != 1) out.push_back(trees[i]);
        return out;
    }
    // Plays in `data`: every tree carved at the start, a third felled one by one, as workers fell
    // them, then a save point (beforeSave just before it).
    void Play(Files& data, const std::function<void()>& beforeSave = {}) const {
        auto nav = DetourNav::Build(ground, {}, &data, kFile, shippedPath);
        std::vector<NavObstacleId> ids;
        for (const NavShape& t : trees) ids.push_back(nav->AddObstacle(t));
        nav->Commit();
        ASSERT_EQ(nav->tilesBuilt(), 0);
        nav->FreeStartBuffers();
        for (std::size_t i = 0; i < trees.size(); ++i)
            if (i % 3 == 1) {
                nav->RemoveObstacle(ids[i]);
                nav->Commit();
            }
        ASSERT_GT(nav->tilesBuilt(), 0);
        if (beforeSave) beforeSave();
        nav->KeepPlayedTiles();
        ASSERT_TRUE(data.Exists(kPlayed));
    }
};

std::vector<NavPath> Paths(DetourNav& nav) {
    std::vector<NavPath> out;
    for (float a = -18; a <= 18; a += 6)
        for (float b = -18; b <= 18; b += 9) nav.FindPath({a, 0, -18}, {b, 0, 18}, out.emplace_back());
    return out;
}

void ExpectSameMesh(DetourNav& a, DetourNav& b) {
    // Byte for byte, layers and mesh tiles with their links.
    EXPECT_TRUE(a.Tiles() == b.Tiles());
    const std::vector<NavPath> pa = Paths(a), pb = Paths(b);
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].status(), pb[i].status()) << "path " << i;
        EXPECT_EQ(pa[i].corners(), pb[i].corners()) << "path " << i;
    }
}

TEST(NavPlayedTilesTest, ARestartWithTheObstaclesOfTheSaveBuildsNoTileAndMakesTheSameMesh) {
    const Wood wood;
    testing_support::TempDataFolder data;
    wood.Play(data.files());
    auto restarted = wood.Start(&data.files(), wood.Standing());
    auto rebuilt = wood.Start(nullptr, wood.Standing());
    EXPECT_EQ(restarted->tilesBuilt(), 0);
    EXPECT_GT(rebuilt->tilesBuilt(), 0);
    ExpectSameMesh(*restarted, *rebuilt);

    // The start over, the file's meshes go, and the tiles of a tree planted next are built.
    for (DetourNav* nav : {restarted.get(), rebuilt.get()}) {
        nav->FreeStartBuffers();
        nav->AddObstacle(Tree(0, 4));
        nav->Commit();
    }
    EXPECT_GT(restarted->tilesBuilt(), 0);
    ExpectSameMesh(*restarted, *rebuilt);

    // A save point keeps what stands now, those read at the start among it.
    restarted->KeepPlayedTiles();
    std::vector<NavShape> standing = wood.Standing();
    standing.push_back(Tree(0, 4));
    auto next = wood.Start(&data.files(), standing);
    auto nextRebuilt = wood.Start(nullptr, standing);
    EXPECT_EQ(next->tilesBuilt(), 0);
    ExpectSameMesh(*next, *nextRebuilt);
}

// A start that carves an obstacle on its own before the trees passes through a mesh that no longer
// stands when the trees are in: kept too, the next such start builds nothing.
TEST(NavPlayedTilesTest, AMeshTheStartPassesThroughIsKept) {
    const Wood wood;
    testing_support::TempDataFolder data;
    const NavShape house = nav_test::Box(-14, -12, 3, 3);
    const auto start = [&](Files* files, std::vector<NavShape> trees) {
        auto nav = wood.Start(files, {house});
        for (const NavShape& t : trees) nav->AddObstacle(t);
        nav->Commit();
        nav->FreeStartBuffers();
        return nav;
    };
    auto first = start(&data.files(), wood.Standing());
    ASSERT_GT(first->tilesBuilt(), 1);
    first->KeepPlayedTiles();
    auto second = start(&data.files(), wood.Standing());
    auto rebuilt = start(nullptr, wood.Standing());
    EXPECT_EQ(second->tilesBuilt(), 0);
    ExpectSameMesh(*second, *rebuilt);
    // What the second start read and passed through is kept again at its next save point.
    second->AddObstacle(Tree(0, 4));
    second->Commit();
    second->KeepPlayedTiles();
    std::vector<NavShape> planted = wood.Standing();
    planted.push_back(Tree(0, 4));
    EXPECT_EQ(start(&data.files(), planted)->tilesBuilt(), 0);
}

// A tree kept at the save that stands elsewhere at the restart (its obstacle changed after the
// file was written): its tiles are built for it, the others read.
TEST(NavPlayedTilesTest, AKeptMeshWhoseObstaclesChangedIsBuiltAgain) {
    const Wood wood;
    testing_support::TempDataFolder data;
    wood.Play(data.files());
    std::vector<NavShape> standing = wood.Standing();
    standing[0].center.x += 0.6f;
    auto restarted = wood.Start(&data.files(), standing);
    auto rebuilt = wood.Start(nullptr, standing);
    EXPECT_GT(restarted->tilesBuilt(), 0);
    EXPECT_LT(restarted->tilesBuilt(), rebuilt->tilesBuilt());
    ExpectSameMesh(*restarted, *rebuilt);
}

struct Damage {
    const char* name;
    std::function<void(const Wood&, Files&)> apply;
    const char* why;
};

// Rewrites the kept meshes through `edit`, sealed again so that only the edit is wrong.
void EditKeptMeshes(const Wood& wood, Files& data, std::uint64_t key,
                    const std::function<void(std::vector<NavPlayedMesh>&)>& edit) {
    std::vector<std::uint8_t> bytes = *data.ReadBytes(kPlayed);
    const NavTileGrid grid = NavTileGrid::For(wood.ground.Bounds(), {});
    std::vector<NavPlayedMesh> meshes;
    ASSERT_EQ(nav_tile_file::ReadPlayed(bytes, nav_tile_file::Key(wood.ground, {}), grid, meshes), "");
    edit(meshes);
    ASSERT_TRUE(data.WriteBytes(kPlayed, nav_tile_file::WritePlayed(key, grid, meshes)));
}

TEST(NavPlayedTilesTest, ADamagedFileIsLoggedAndItsTilesBuiltOver) {
    const Damage cases[] = {
        {"a byte flipped",
         [](const Wood&, Files& data) {
             std::vector<std::uint8_t> b = *data.ReadBytes(kPlayed);
             b[b.size() / 2] ^= 0x10;
             data.WriteBytes(kPlayed, b);
         },
         "checksum"},
        {"cut short",
         [](const Wood&, Files& data) {
             std::vector<std::uint8_t> b = *data.ReadBytes(kPlayed);
             b.resize(b.size() - 24);
             data.WriteBytes(kPlayed, b);
         },
         "size"},
        {"a tile file",
         [](const Wood& wood, Files& data) { data.WriteBytes(kPlayed, *Files("").ReadBytes(wood.shippedPath)); },
         "not a tile file"},
        {"of another ground",
         [](const Wood& wood, Files& data) { EditKeptMeshes(wood, data, 12345, [](auto&) {}); },
         "another ground"},
        {"a mesh's corner far off",
         [](const Wood& wood, Files& data) {
             EditKeptMeshes(wood, data, nav_tile_file::Key(wood.ground, {}), [](std::vector<NavPlayedMesh>& meshes) {
                 for (NavPlayedMesh& m : meshes) {
                     if (m.mesh.empty()) continue;
                     const float far = std::numeric_limits<float>::quiet_NaN();
                     std::memcpy(m.mesh.data() + offsetof(dtMeshHeader, bmax), &far, sizeof far);
                 }
             });
         },
         "is damaged"},
        {"a folder in its place",
         [](const Wood&, Files& data) {
             data.Delete(kPlayed);
             std::filesystem::create_directories(data.PathOf(kPlayed) + "/inside");
         },
         "cannot be read"},
    };
    const Wood wood;
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDataFolder data;
        wood.Play(data.files());
        c.apply(wood, data.files());
        testing_support::LogCapture log;
        auto restarted = wood.Start(&data.files(), wood.Standing());
        auto rebuilt = wood.Start(nullptr, wood.Standing());
        EXPECT_TRUE(log.Contains(c.why)) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_EQ(restarted->tilesBuilt(), rebuilt->tilesBuilt());
        ExpectSameMesh(*restarted, *rebuilt);
        // The next save point writes the file over, and the start after reads it.
        restarted->KeepPlayedTiles();
        auto next = wood.Start(&data.files(), wood.Standing());
        EXPECT_EQ(next->tilesBuilt(), 0);
        ExpectSameMesh(*next, *rebuilt);
    }
}

// A folder that takes the file's name during play is set aside at the save point, which keeps
// the tiles all the same.
TEST(NavPlayedTilesTest, AFolderInTheFilesPlaceDoesNotDefeatTheSavePoint) {
    const Wood wood;
    testing_support::TempDataFolder data;
    wood.Play(data.files(), [&] { std::filesystem::create_directories(data.files().PathOf(kPlayed) + "/inside"); });
    EXPECT_TRUE(data.files().RegularSize(kPlayed).has_value());
    EXPECT_EQ(wood.Start(&data.files(), wood.Standing())->tilesBuilt(), 0);
}

}  // namespace
