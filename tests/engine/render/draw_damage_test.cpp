// The desktop redraws only the part of the picture a frame changes, and keeps the rest on screen.
#include "engine/render/draw_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "support/case_name.h"
#include "support/driver.h"

using namespace eng;

namespace {

constexpr int kW = 540, kH = 960;

// One frame: a tile on the map and a label on the interface.
struct Frame {
    float x = 100;
    std::string label = "50%";
    bool tileOnTop = false;  // the tile drawn over the interface instead of under it
    float turn = 0;
    bool masked = false;
    Rect clip;
    std::optional<float> secondTileX;  // the same tile again, here
};

Frame With(void (*change)(Frame&)) {
    Frame f;
    change(f);
    return f;
}

struct DamageCase {
    std::string name;
    Frame next;
    bool stamp = false;        // the tile's texture is written to between the frames
    std::vector<Rect> covers;  // each must lie in one part that is redrawn
    Rect spares;               // must be left as it is (no size: the case spares nothing)
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DrawDamageTest : public testing::TestWithParam<DamageCase> {
  protected:
    std::vector<Rect> Draw(const Frame& f) {
        DrawList& list = driver.world().Service<DrawList>();
        list.Clear();
        DrawCommand sprite;
        sprite.texture = tile;
        sprite.source = {0, 0, 4, 4};
        sprite.dest = {f.x, 100, 40, 40};
        sprite.rotationDegrees = f.turn;
        sprite.clip = f.clip;
        (f.tileOnTop ? list.overlay() : list.world()).push_back(sprite);
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = f.label;
        text.fontSize = 20;
        text.dest = {300, 800, 100, 24};
        list.overlay().push_back(text);
        if (f.masked) list.masks().push_back({sprite, 0.2f, {}});
        if (f.secondTileX) {
            sprite.dest.x = *f.secondTileX;
            list.world().push_back(sprite);
        }
        return damage.Update(list, kW, kH);
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
               inner.yMax() <= outer.yMax();
    }

    testing_support::Driver driver;
    std::shared_ptr<Texture> tile = std::make_shared<Texture>(4, 4, PixelFormat::RGBA8, "tile");
    DrawDamage damage;
};

TEST_P(DrawDamageTest, MarksWhatChangedAndSparesTheRest) {
    const DamageCase& c = GetParam();
    Frame first;
    first.secondTileX = c.next.secondTileX;
    first.clip = c.next.clip;
    EXPECT_EQ(Draw(first), std::vector<Rect>{Rect(0, 0, kW, kH)}) << "the first frame is drawn whole";
    if (c.stamp) tile->MarkChanged();
    const std::vector<Rect> parts = Draw(c.next);
    if (c.covers.empty()) {
        EXPECT_TRUE(parts.empty()) << "the same picture is not drawn again";
        return;
    }
    for (const Rect& want : c.covers)
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const Rect& p) { return Inside(want, p); }))
            << want.x << "," << want.y << " is not redrawn";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (c.spares.width > 0) {
            EXPECT_FALSE(parts[i].Overlaps(c.spares)) << i;
        }
        EXPECT_EQ(parts[i].x, std::floor(parts[i].x)) << "whole pixels, as the painter clears them";
        for (std::size_t k = i + 1; k < parts.size(); ++k)
            EXPECT_FALSE(parts[i].Overlaps(parts[k])) << "drawn twice";
    }
}

const Rect kTile{100, 100, 40, 40};
const Rect kLabel{300, 800, 60, 24};

INSTANTIATE_TEST_SUITE_P(
    Frames, DrawDamageTest,
    testing::Values(
        DamageCase{"still", Frame{}, false, {}, {}},
        // Two tiles far apart turn: each is redrawn, not the screen between them.
        DamageCase{"two far tiles stamped",
                   With([](Frame& f) { f.secondTileX = 400; }),
                   true,
                   {kTile, {400, 100, 40, 40}},
                   {200, 100, 150, 40}},
        DamageCase{"tile moved", With([](Frame& f) { f.x = 110; }), false, {{100, 100, 50, 40}}, kLabel},
        DamageCase{"label rewritten", With([](Frame& f) { f.label = "51%"; }), false, {kLabel}, kTile},
        DamageCase{"tile stamped", Frame{}, true, {kTile}, kLabel},
        DamageCase{
            "tile over the interface", With([](Frame& f) { f.tileOnTop = true; }), false, {kTile}, kLabel},
        // A turned tile reaches past its rect by its corners.
        DamageCase{"tile turned", With([](Frame& f) { f.turn = 45; }), false, {{92, 92, 56, 56}}, kLabel},
        // Only what the clip lets through changes.
        DamageCase{"clipped tile moved",
                   With([](Frame& f) {
                       f.x = 110;
                       f.clip = {0, 0, 120, kH};
                   }),
                   false,
                   {{100, 100, 20, 40}},
                   {130, 100, 30, 40}},
        DamageCase{"mask added", With([](Frame& f) { f.masked = true; }), false, {{0, 0, kW, kH}}, {}}),
    testing_support::CaseName<DamageCase>);

TEST(DrawDamage, AForgottenFrameOrANewScreenSizeIsDrawnWhole) {
    testing_support::Driver driver;
    DrawList& list = driver.world().Service<DrawList>();
    DrawCommand square;
    square.dest = {10, 10, 20, 20};
    list.overlay().push_back(square);
    DrawDamage damage;
    damage.Update(list, kW, kH);
    EXPECT_TRUE(damage.Update(list, kW, kH).empty());
    damage.Forget();
    EXPECT_EQ(damage.Update(list, kW, kH), std::vector<Rect>{Rect(0, 0, kW, kH)});
    EXPECT_EQ(damage.Update(list, 600, 1000), std::vector<Rect>{Rect(0, 0, 600, 1000)});
}

}  // namespace
