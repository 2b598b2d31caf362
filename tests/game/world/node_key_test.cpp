#include "game/world/node_key.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace game;

// The keys name saved records: each must read exactly as saves already hold it, down to the sign
// of a truncated zero and the clamp of a coordinate beyond an int.
TEST(NodeKeyTest, KeysReadAsSavedOnesDo) {
    const struct {
        std::string key;
        const char* expected;
    } cases[] = {
        {NodeKey("Woodcutter", false, {12.9f, 0, -3.7f}), "RES_Woodcutter_12_0_-3"},
        {NodeKey("Builder", true, {-0.5f, 0, 40}), "RES_Builder_B_0_0_40"},
        {NodeKey("", false, {1, 2, 3}), "RES__1_2_3"},
        {NodeKey("Miner", false, {3e9f, -3e9f, NAN}), "RES_Miner_2147483647_-2147483648_0"},
        {NodeKey("Explorer", false, {-2147483520.0f, 2147483520.0f, INFINITY}),
         "RES_Explorer_-2147483648_2147483647_0"},
        {FarmKey({-100.2f, 0, 7.99f}), "G_RES_-100_0_7"},
        {FogTileKey({-1999.9f, -0.9f, 0}), "FOW_-1999_0_0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

// The layout's check writes every marker's key over the last one's: a shorter key after a longer
// one must leave nothing of it behind.
TEST(NodeKeyTest, AKeyWrittenOverAnotherIsTheKeyAlone) {
    std::string key;
    WriteNodeKey(key, "Woodcutter", true, {-1234567, 0, 7654321});
    EXPECT_EQ(key, NodeKey("Woodcutter", true, {-1234567, 0, 7654321}));
    WriteNodeKey(key, "Miner", false, {1, 0, 2});
    EXPECT_EQ(key, "RES_Miner_1_0_2");
}
