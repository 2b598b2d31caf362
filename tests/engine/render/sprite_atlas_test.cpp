/*
 * Loads atlases through a world's sprite library and checks both the sprites that come out and the
 * messages logged on the way. Bad entries are dropped one by one while the rest still load,
 * whereas a file that cannot be opened fails the whole load. Each test starts its log capture
 * before loading, so the messages are caught.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_library.h"
#include "support/driver.h"
#include "support/log_capture.h"

using namespace eng;

namespace {
const std::string kAtlas = std::string(VILLAGE_FIXTURES_DIR) + "/atlas/atlas.json";
}

TEST(SpriteAtlasTest, LoadsRegionsAndSkipsBadEntriesWithAReason) {
    testing_support::Driver d;
    testing_support::LogCapture log;
    auto& lib = d.world().Service<SpriteLibrary>();
    ASSERT_TRUE(lib.LoadAtlas(kAtlas));
    EXPECT_EQ(lib.size(), 2u);

    SpritePtr red = lib.Find("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rect, Rect(0, 0, 4, 4));  // the first "red" wins over the duplicate
    EXPECT_EQ(red->pivot, Vec2(0.5f, 0.0f));
    // The rect is 4 pixels wide and measures 1 unit, so this sprite has 4 pixels per unit, against
    // 100 for "half".
    EXPECT_FLOAT_EQ(red->worldSize().x, 1.0f);
    EXPECT_EQ(red->texture->width(), 8);

    SpritePtr half = lib.Find("half");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->pivot, Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(half->pixelsPerUnit, 100.0f);
    // Only the right half of its region is opaque, and the red neighbour never bleeds in.
    EXPECT_FLOAT_EQ(half->AlphaAt({0.1f, 0.5f}), 0.0f);
    EXPECT_FLOAT_EQ(half->AlphaAt({0.9f, 0.5f}), 1.0f);

    EXPECT_TRUE(log.Contains("\"outside\" lies outside its texture"));
    EXPECT_TRUE(log.Contains("sprite entry 3 is malformed"));
    EXPECT_TRUE(log.Contains("\"red\" is listed twice"));
}

TEST(SpriteAtlasTest, MissingNamesAndFilesAreReported) {
    testing_support::Driver d;
    testing_support::LogCapture log;
    auto& lib = d.world().Service<SpriteLibrary>();
    EXPECT_EQ(lib.Find("nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing sprite: nothing"));

    EXPECT_FALSE(lib.LoadAtlas("/no/such/atlas.json"));
    EXPECT_TRUE(log.Contains("cannot open /no/such/atlas.json"));

    auto tex = std::make_shared<Texture>(4, 4);
    // The texture is valid, so only the text can fail: first broken JSON, then JSON that names
    // nothing but a texture.
    EXPECT_FALSE(SpriteAtlas::Parse("{broken", tex).ok());
    EXPECT_FALSE(SpriteAtlas::Parse(R"({"texture":"a.png"})", tex).ok());
}

TEST(SpriteAtlasTest, TheShippedAtlasLoadsWhole) {
    testing_support::Driver d;
    testing_support::LogCapture log;
    auto& lib = d.world().Service<SpriteLibrary>();
    ASSERT_TRUE(lib.LoadAtlas(SpriteLibrary::DefaultAtlasPath()));
    EXPECT_GT(lib.size(), 0u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}
