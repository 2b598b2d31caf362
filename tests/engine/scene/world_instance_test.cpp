#include <gtest/gtest.h>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/scene/world_instance.h"

using namespace eng;

namespace {

struct First_Keeps : Component, WorldInstance<First_Keeps> {
    void OnCreate() override { SetInstanceIfNone(); }
};
struct Last_Takes : Component, WorldInstance<Last_Takes> {
    void OnCreate() override { SetInstance(); }
};

// Each world has its own place: a second world alive at the same time sees none of the first's,
// a destroyed one reads as missing, and a program-wide reset has nothing of theirs to clear.
TEST(WorldInstance, EachWorldSeesOnlyItsOwnAndADestroyedOneIsGone) {
    World one;
    First_Keeps& firstOfOne = one.CreateEntity("a").AddComponent<First_Keeps>();
    one.CreateEntity("b").AddComponent<First_Keeps>();
    one.CreateEntity("c").AddComponent<Last_Takes>();
    Last_Takes& lastOfOne = one.CreateEntity("d").AddComponent<Last_Takes>();
    EXPECT_EQ(First_Keeps::Of(one), &firstOfOne);
    EXPECT_EQ(Last_Takes::Of(one), &lastOfOne);

    World two;
    EXPECT_EQ(First_Keeps::Of(two), nullptr);
    EXPECT_EQ(Last_Takes::Of(two), nullptr);
    First_Keeps& ofTwo = two.CreateEntity("a").AddComponent<First_Keeps>();
    EXPECT_EQ(First_Keeps::Of(two), &ofTwo);
    EXPECT_EQ(First_Keeps::Of(one), &firstOfOne);

    StaticRegistry::ResetAll();
    EXPECT_EQ(First_Keeps::Of(one), &firstOfOne) << "a world's controllers are not program statics";

    one.Destroy(lastOfOne.entity());
    one.Tick(0.016f);
    EXPECT_EQ(Last_Takes::Of(one), nullptr) << "the place does not pass to an older one";
}

}  // namespace
