#include <gtest/gtest.h>

#include <string>

#include "game/world/object_resources_data_library.h"
#include "support/driver.h"
#include "tests/support/map_fixture.h"

namespace game {
namespace {

// A template added again under its uid replaces the one nodes already point at, in place; a
// lookup never finds the older copy, and the shipped file loads first on a first lookup.
TEST(ObjectResourcesDataLibraryTest, ATemplateAddedAgainReplacesTheOneNodesHoldAndLookupsFindIt) {
    testing_support::Driver d;
    auto& library = d.world().Service<Object_Resources_Data_Library>();
    const Object_Resources_Data* shipped = library.Find("Tree_Lv1");
    ASSERT_NE(shipped, nullptr);
    const std::size_t loaded = library.size();

    const Object_Resources_Data& first = library.Add(map_test::TestTree("Test_Tree"));
    Object_Resources_Data again = map_test::TestTree("Test_Tree");
    again.spritePack = 0;
    const Object_Resources_Data& second = library.Add(again);
    Object_Resources_Data shippedAgain = *shipped;
    shippedAgain.spritePack = 7;
    library.Add(shippedAgain);

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(library.size(), loaded + 1);
    EXPECT_EQ(library.Find("Test_Tree"), &first);
    EXPECT_EQ(library.Find("Test_Tree")->spritePack, 0);
    EXPECT_EQ(library.Find("Tree_Lv1"), shipped);
    EXPECT_EQ(shipped->spritePack, 7);
    EXPECT_EQ(library.Find("No_Such_Tree"), nullptr);
}

}  // namespace
}  // namespace game
