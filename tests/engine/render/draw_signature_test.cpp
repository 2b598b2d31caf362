// The desktop keeps the picture on screen while a frame would draw it the same again.
#include "engine/render/draw_signature.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/driver.h"

using namespace eng;

namespace {

TEST(DrawSignature, ChangesWithEveryChangeToThePictureAndOnlyThen) {
    testing_support::Driver d;
    DrawList& list = d.world().Service<DrawList>();
    auto tile = std::make_shared<Texture>(4, 4, PixelFormat::RGBA8, "tile");
    auto frame = [&](float x, const char* label) {
        list.Clear();
        DrawCommand sprite;
        sprite.texture = tile;
        sprite.source = {0, 0, 4, 4};
        sprite.dest = {x, 10, 40, 40};
        list.world().push_back(sprite);
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = label;
        text.dest = {0, 0, 100, 20};
        list.overlay().push_back(text);
        return DrawSignature(list);
    };
    const std::uint64_t still = frame(10, "50%");
    EXPECT_EQ(frame(10, "50%"), still);
    EXPECT_NE(frame(11, "50%"), still);  // moved
    EXPECT_NE(frame(10, "51%"), still);  // another text
    tile->MarkChanged();                 // a stamp on the same texture
    EXPECT_NE(frame(10, "50%"), still);
    const std::uint64_t stamped = frame(10, "50%");
    list.Clear();
    list.overlay().push_back(DrawCommand{});
    const std::uint64_t onTop = DrawSignature(list);
    list.Clear();
    list.world().push_back(DrawCommand{});
    EXPECT_NE(DrawSignature(list), onTop);  // the same command under the interface, not over it
    EXPECT_NE(stamped, still);
}

}  // namespace
