// The navigation of a restored save is that of the run that saved it: trees felled (their stumps
// left) and cleaned in play free their ways, and the restart, which reads the tiles carved ahead where the nodes
// stand as they were shipped and those the run built kept at its save, builds no tile and finds the
// same paths corner for corner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_obstacle.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

constexpr float kAllTheWork = 9999;

std::vector<std::string> Paths(Play_Run& run, const std::vector<eng::Vec3>& points) {
    const eng::NavMesh& mesh = run.driver.world().Service<eng::NavMesh>();
    std::vector<std::string> out;
    for (std::size_t i = 1; i < points.size(); ++i) {
        eng::NavPath path;
        std::string line = std::to_string(static_cast<int>(mesh.CalculatePath(points[0], points[i], path)));
        for (eng::Vec3 c : path.corners()) line += " " + std::to_string(c.x) + " " + std::to_string(c.z);
        out.push_back(line);
    }
    return out;
}

TEST(NodeNavigationRestoreTest, ARestartFindsThePathsOfTheRunThatSaved) {
    testing_support::TempDataFolder folder;
    std::vector<eng::Vec3> points;
    std::vector<std::string> before;
    int carvedBefore = 0;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        std::vector<game::Object_Resources*> nodes = run.driver.world().FindAll<game::Object_Resources>();
        ASSERT_GT(nodes.size(), 100u);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Stand slots beside the nodes, and the nodes' own places, which felling frees.
            const eng::Vec3 at = nodes[i]->transform().position();
            if (i % 9 == 0) points.push_back(at + eng::Vec3{1, 0, 0});
            if (i % 7 != 3 || nodes[i]->worker_Group_Type != game::Worker_Group_Type::Woodcutter) continue;
            nodes[i]->Gathering(kAllTheWork, nullptr);
            if (i % 14 == 3) nodes[i]->Cleaning(kAllTheWork, nullptr);
            points.push_back(at);
        }
        run.driver.Frames(30);
        carvedBefore = run.driver.world().Service<eng::NavMesh>().carvedObstacleCount();
        before = Paths(run, points);
        run.driver.Quit();
        run.driver.Frames(1);
    }
    Play_Run restored;
    ASSERT_TRUE(restored.UntilReady());
    EXPECT_EQ(restored.driver.world().Service<eng::NavMesh>().tilesBuilt(), 0);
    restored.driver.Frames(30);
    EXPECT_EQ(restored.driver.world().Service<eng::NavMesh>().carvedObstacleCount(), carvedBefore);
    const std::vector<std::string> after = Paths(restored, points);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << "path " << i;
}

}  // namespace

// A building site blocks no way until it is built, from its first frame on: the start carves the
// nodes alone, as the shipped tiles were carved, and builds no tile for the sites.
TEST(NodeNavigationRestoreTest, AStartCarvesNoSiteThatIsNotBuilt) {
    Play_Run run;
    int framesWithSites = 0;
    for (int i = 0; i < 600 && !run.ready; ++i) {
        run.driver.Frames(1);
        int sites = 0;
        for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>()) {
            if (node->worker_Group_Type != game::Worker_Group_Type::Builder || !node->m_IsAlive()) continue;
            ++sites;
            ASSERT_TRUE(node->object_Resources_Obstacle);
            EXPECT_FALSE(node->object_Resources_Obstacle->IsOn()) << node->entity().name() << " at frame " << i;
        }
        if (sites > 0) ++framesWithSites;
    }
    ASSERT_TRUE(run.ready);
    EXPECT_GT(framesWithSites, 1);
}
