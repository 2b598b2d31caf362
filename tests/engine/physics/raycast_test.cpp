/*
 * Checks which colliders a ray meets, in what order, at what distance, and how soon a change to a
 * collider is seen. The fixture's tests share a camera at height 50, add their own colliders and
 * cast either through a screen point or along a ray given in world space. A move is followed by a
 * frame or by SyncTransforms before its result is checked. The parameterised cases aim vertical
 * rays at a turned and scaled box, and the last test casts from inside an input callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() {
        d.world().Service<Screen>().SetSize(540, 960);
        Entity& e = d.world().CreateEntity("camera");
        e.SetTag(Camera::kMainTag);
        camera = &e.AddComponent<Camera>();
        camera->orthographicSize = 10;
        e.transform().SetPosition({0, 50, 0});
    }

    // Position is set before the collider is added, so a ray can find it there with no frame run
    // in between. The reference is to a component in the fixture's world and must not be used once
    // its entity is destroyed.
    template <class T>
    T& Make(const std::string& name, const std::string& tag, Vec3 position) {
        Entity& e = d.world().CreateEntity(name);
        e.SetTag(tag);
        e.transform().SetPosition(position);
        return e.AddComponent<T>();
    }

    // Turns the point into a screen position and casts back through it, so colliders above and
    // below the point are listed too. The tags keep the order physics returned, which the
    // creation-order test depends on.
    std::vector<std::string> TagsAt(Vec3 world, float maxDistance = 500) {
        Vec3 s = camera->WorldToScreenPoint(world);
        std::vector<std::string> tags;
        for (const RaycastHit& h : physics().RaycastAllFromScreen(*camera, {s.x, s.y}, maxDistance))
            tags.push_back(h.collider->entity().tag());
        return tags;
    }

    Physics& physics() { return d.world().Service<Physics>(); }

    Driver d;
    Camera* camera = nullptr;
};

TEST_F(RaycastTest, ScreenRayListsTaggedHitsInCreationOrderNotByDistance) {
    Make<BoxCollider>("ground", "Untagged", {2, -0.5f, 3}).SetSize({4, 1, 4});
    Make<CapsuleCollider>("king", "King", {2, 1, 3});
    auto& bubble = Make<SphereCollider>("bubble", "WorkerGroupBubble", {2, 4, 3});
    bubble.SetTrigger(true);
    Make<SphereCollider>("tree", "Tree", {-5, 0, 0});
    // Lies in the path of the first ray but is disabled, so it must be missing from that list.
    Make<SphereCollider>("off", "Off", {2, 0, 3}).SetEnabled(false);
    // Its top is about 650 below the camera, beyond the default limit of 500.
    Make<SphereCollider>("deep", "Deep", {2, -600, 3});
    d.Frames(1);

    EXPECT_EQ(TagsAt({2, 0, 3}), (std::vector<std::string>{"Untagged", "King", "WorkerGroupBubble"}));
    // Only the ground reaches under the other two.
    EXPECT_EQ(TagsAt({3.8f, 0, 4.8f}), (std::vector<std::string>{"Untagged"}));
    EXPECT_EQ(TagsAt({-5, 0, 0}), (std::vector<std::string>{"Tree"}));
    EXPECT_TRUE(TagsAt({20, 0, 0}).empty());

    // The nearest is the bubble on top, although it was created last.
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({{2, 50, 3}, {0, -1, 0}}, hit, 500));
    EXPECT_EQ(hit.collider, &bubble);
    // The bubble's centre is at 4 and its radius is 0.5, so the ray from 50 meets it after 45.5.
    EXPECT_NEAR(hit.distance, 50 - 4.5f, 1e-3);
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3);
    // Triggers can be left out.
    ASSERT_TRUE(physics().Raycast({{2, 50, 3}, {0, -1, 0}}, hit, 500, kAllLayers, Triggers::Ignore));
    EXPECT_EQ(hit.collider->entity().tag(), "King");
}

TEST_F(RaycastTest, LayerMaskAndDistanceLimitTheHits) {
    auto& near = Make<SphereCollider>("near", "Near", {0, 10, 0});
    auto& far = Make<SphereCollider>("far", "Far", {0, 0, 0});
    far.entity().SetLayer(9);
    Ray down{{0, 20, 0}, {0, -1, 0}};
    EXPECT_EQ(physics().RaycastAll(down, 500, 1u << 9).size(), 1u);
    EXPECT_EQ(physics().RaycastAll(down, 500, 1u << 9)[0].collider, &far);
    EXPECT_EQ(physics().RaycastAll(down, 500, 1u << 0)[0].collider, &near);
    EXPECT_EQ(physics().RaycastAll(down, 15).size(), 1u);  // far's top is 19.5 away
    // The limit is inclusive: far's distance equals it and still counts, along with near at 9.5.
    EXPECT_EQ(physics().RaycastAll(down, 19.5f).size(), 2u);
    EXPECT_TRUE(physics().RaycastAll(down, -1).empty());
    EXPECT_TRUE(physics().RaycastAll({{0, 20, 0}, {0, 0, 0}}, 500).empty());
}

TEST_F(RaycastTest, MovedCollidersAreSeenNextFrameAndNewOnesAtOnce) {
    auto& s = Make<SphereCollider>("s", "S", {0, 0, 0});
    Ray atOrigin{{0, 10, 0}, {0, -1, 0}}, atFive{{5, 10, 0}, {0, -1, 0}};
    EXPECT_EQ(physics().RaycastAll(atOrigin, 100).size(), 1u);
    s.transform().SetPosition({5, 0, 0});
    d.Frames(1);
    EXPECT_TRUE(physics().RaycastAll(atOrigin, 100).empty());
    EXPECT_EQ(physics().RaycastAll(atFive, 100).size(), 1u);
    // Mid-frame: a new collider counts at once; a move waits for SyncTransforms.
    auto& t = Make<BoxCollider>("t", "T", {0, 0, 0});
    EXPECT_EQ(physics().RaycastAll(atOrigin, 100).size(), 1u);
    t.transform().SetPosition({5, 0, 0});
    physics().SyncTransforms();
    EXPECT_EQ(physics().RaycastAll(atFive, 100).size(), 2u);
    d.world().Destroy(s.entity());
    d.Frames(1);
    // Only t is left on the ray, and the count below shows that s has left the service as well.
    EXPECT_EQ(physics().RaycastAll(atFive, 100).size(), 1u);
    EXPECT_EQ(physics().colliderCount(), 1);
}

struct BoxRayCase {
    float yaw;
    Vec3 scale;
    Vec2 at;  // x, z of a vertical ray
    bool hits;
};

class TurnedBoxRay : public RaycastTest, public ::testing::WithParamInterface<BoxRayCase> {};

TEST_P(TurnedBoxRay, FollowsTurnAboutYAndScale) {
    const BoxRayCase& c = GetParam();
    auto& box = Make<BoxCollider>("box", "Box", {10, 0, 10});
    box.SetSize({4, 1, 1});
    box.transform().SetEulerAngles({0, c.yaw, 0});
    box.transform().SetLocalScale(c.scale);
    // The box is new, so this cast must see its turn and scale with no frame or sync in between.
    bool hit = !physics().RaycastAll({{c.at.x, 10, c.at.y}, {0, -1, 0}}, 100).empty();
    EXPECT_EQ(hit, c.hits) << "yaw " << c.yaw << " at " << c.at.x << "," << c.at.y;
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedBoxRay,
                         ::testing::Values(BoxRayCase{0, {1, 1, 1}, {11.9f, 10}, true},
                                           BoxRayCase{0, {1, 1, 1}, {10, 11.9f}, false},
                                           BoxRayCase{90, {1, 1, 1}, {10, 11.9f}, true},
                                           BoxRayCase{90, {1, 1, 1}, {11.9f, 10}, false},
                                           BoxRayCase{45, {1, 1, 1}, {11.3f, 8.7f}, true},
                                           BoxRayCase{45, {1, 1, 1}, {11.3f, 11.3f}, false},
                                           BoxRayCase{0, {2, 1, 1}, {13.9f, 10}, true},
                                           BoxRayCase{0, {2, 1, 1}, {14.1f, 10}, false}),
                         [](const ::testing::TestParamInfo<BoxRayCase>& info) {
                             const BoxRayCase& c = info.param;
                             // The ray's position is not in the name, so the index keeps apart
                             // cases that differ only there; gtest needs unique names.
                             return "yaw" + std::to_string(static_cast<int>(c.yaw)) + "_scaleX" +
                                    std::to_string(static_cast<int>(c.scale.x)) + "_" + (c.hits ? "hits" : "misses") +
                                    "_" + std::to_string(info.index);
                         });

}  // namespace

namespace {

// The first ray of a game may come from a tap handler, which creates the service while the
// world is running its services' input phase.
TEST(RaycastFromInput, TapHandlerMayCreateThePhysicsService) {
    Driver d;
    Input& input = d.world().Service<Input>();
    d.world().Service<Screen>();  // a second service, so the list must grow
    // An empty world cannot give 99, so reading 0 afterwards shows that the handler ran and cast
    // its ray.
    std::size_t hits = 99;
    input.onPointer.Add([&](const PointerEvent&) {
        hits = d.world().Service<Physics>().RaycastAll({{0, 10, 0}, {0, -1, 0}}, 100).size();
    });
    d.Tap({10, 10});
    EXPECT_EQ(hits, 0u);
    EXPECT_NE(d.world().FindService<Physics>(), nullptr);
}

}  // namespace
