/*
 * Checks a camera looking straight down: screen points are turned into world points, back again,
 * and into a ray.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/driver.h"

using namespace eng;

TEST(CameraTest, ScreenAndWorldPointsMapBothWays) {
    testing_support::Driver d;
    d.world().Service<Screen>().SetSize(540, 960);
    Entity& e = d.world().CreateEntity("cam");
    e.SetTag(Camera::kMainTag);
    auto& cam = e.AddComponent<Camera>();
    cam.orthographicSize = 8;
    e.transform().SetPosition({10, 20, -4});
    ASSERT_EQ(Camera::Main(), &cam);

    // The third value is the depth below the camera: 20 from a height of 20 lands on y = 0.
    Vec3 centre = cam.ScreenToWorldPoint({270, 480, 20});
    EXPECT_NEAR(centre.x, 10, 1e-4);
    EXPECT_NEAR(centre.y, 0, 1e-4);
    EXPECT_NEAR(centre.z, -4, 1e-4);
    Vec3 topRight = cam.ScreenToWorldPoint({540, 960, 20});
    // Half the view is 8 units high and 8 * 540 / 960 = 4.5 wide, so x is 14.5.
    EXPECT_NEAR(topRight.x, 10 + 8 * 540.0f / 960.0f, 1e-4);
    EXPECT_NEAR(topRight.z, 4, 1e-4);

    Vec3 back = cam.WorldToScreenPoint({12, 0, 1});
    Vec3 again = cam.ScreenToWorldPoint({back.x, back.y, 20});
    EXPECT_NEAR(again.x, 12, 1e-4);
    EXPECT_NEAR(again.z, 1, 1e-4);

    Ray r = cam.ScreenPointToRay({270, 480});
    EXPECT_FLOAT_EQ(r.direction.y, -1);
    EXPECT_NEAR(r.origin.x, 10, 1e-4);
}
