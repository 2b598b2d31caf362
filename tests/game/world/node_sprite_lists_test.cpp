#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/world/node_sprite_lists.h"
#include "game/world/node_state_rules.h"
#include "support/driver.h"

namespace game {
namespace {

std::vector<eng::SpritePtr> Pack(const std::string& look) {
    std::vector<eng::SpritePtr> pack;
    for (const char* part : {"_full", "_hit", "_depleted", "_stump"})
        pack.push_back(std::make_shared<const eng::Sprite>(eng::Sprite{look + part, nullptr, {}, {}, 100}));
    return pack;
}

// States are built once per source list and count, and read as if built afresh: another source
// or count gets its own, and a source list that is not the table's own, dropped and replaced by
// one with other sprites (most likely at the same address), is not taken for the first.
TEST(NodeSpriteListsTest, StatesAreBuiltOncePerSourceAndCountAndNeverTakenForAnothers) {
    testing_support::Driver d;
    auto& lists = d.world().Service<Node_Sprite_Lists>();
    const Node_Sprite_Lists::List tree = lists.Shared(Pack("tree"));
    const Node_Sprite_Lists::List rock = lists.Shared(Pack("rock"));

    const Node_Sprite_Lists::List treeFive = lists.States(tree, 5);
    EXPECT_EQ(*treeFive, BuildStateSprites(*tree, 5));
    EXPECT_EQ(lists.States(tree, 5), treeFive);
    EXPECT_EQ(lists.Shared(BuildStateSprites(*tree, 5)), treeFive);  // the one list of those sprites
    EXPECT_EQ(*lists.States(tree, 7), BuildStateSprites(*tree, 7));
    EXPECT_EQ(*lists.States(rock, 5), BuildStateSprites(*rock, 5));
    EXPECT_NE(lists.States(rock, 5), treeFive);

    auto own = std::make_shared<const std::vector<eng::SpritePtr>>(Pack("bush"));
    EXPECT_EQ(*lists.States(own, 5), BuildStateSprites(*own, 5));
    own.reset();
    own = std::make_shared<const std::vector<eng::SpritePtr>>(Pack("copper"));
    EXPECT_EQ(*lists.States(own, 5), BuildStateSprites(*own, 5));
}

}  // namespace
}  // namespace game
