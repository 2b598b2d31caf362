// The mesh's obstacle entries as obstacles leave a few at a time, each gone one's place taken by
// the last: the ones left are all still known, once each, wherever they were listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "nav_test_util.h"
#include "support/driver.h"

using namespace eng;

namespace {

TEST(NavObstacleEntriesTest, ObstaclesLeavingInRoundsLeaveTheOthersKnownCarvedAndFoundInOrder) {
    testing_support::Driver d;
    NavMesh& mesh = d.world().Service<NavMesh>();
    ASSERT_TRUE(mesh.Build(NavGround::FromRect(nav_test::TestArea())));
    std::vector<NavObstacle*> all;
    for (int i = 0; i < 40; ++i) {
        Entity& e = d.world().CreateEntity("node");
        e.transform().SetPosition({static_cast<float>(i % 10) * 3.6f - 16, 0, static_cast<float>(i / 10) * 4 - 6});
        all.push_back(&e.AddComponent<NavObstacle>(NavShapeKind::Cylinder, Vec3{1, 2, 1}));
    }
    d.Frames(1);
    const auto expectLeft = [&](const std::string& when) {
        std::vector<NavObstacle*> left;
        for (NavObstacle* o : all)
            if (o) left.push_back(o);
        EXPECT_EQ(mesh.carvedObstacleCount(), static_cast<int>(left.size())) << when;
        std::vector<NavObstacle*> found;
        mesh.FindObstacles({0, 0, 0}, 40, found);
        EXPECT_EQ(found, left) << when;
    };
    // The last listed, the first, a run in the middle, some moved in the frame they go.
    const std::vector<std::vector<int>> rounds{{39}, {0, 38}, {10, 11, 12, 13}, {5, 25, 37}, {1, 2, 3, 4}};
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        for (int i : rounds[r]) {
            if (i % 5 == 0) all[i]->transform().SetPosition({0, 0, 9});
            d.world().Destroy(all[i]->entity());
            all[i] = nullptr;
        }
        all[20 + r]->transform().SetPosition({static_cast<float>(r) * 2 - 5, 0, -9});  // one that stays moves
        d.Frames(1);
        expectLeft("round " + std::to_string(r));
    }
    // A mesh built again carves every one left from the entries.
    ASSERT_TRUE(mesh.Build(NavGround::FromRect(nav_test::TestArea())));
    expectLeft("built again");
}

}  // namespace
