#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

using namespace eng;

namespace {

std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out(l.lineWidths.size());
    for (const PlacedRun& r : l.runs) out[r.line] += r.run->isIcon ? "#" : r.text;
    return out;
}

// Fixed metrics: a glyph is half the font size wide, a line 1.2 font sizes tall.
TEST(TextLayoutTest, WrapsAtSpacesAndKeepsWordsWhole) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Build a House", 0, {"Build a House"}},
        {"Build a House", 70, {"Build a", "House"}},             // 10 units a glyph
        {"Build a House", 40, {"Build", "a", "House"}},
        {"Extraordinary", 40, {"Extraordinary"}},                 // too long for any line
        {"a\nb\n", 0, {"a", "b", ""}},
        {"ab   cd", 40, {"ab", "cd"}},                           // spaces at the break go
        {"<color=red>1</color>m  x", 20, {"1m", "x"}},            // a word across runs stays whole
        {"<sprite=0>99", 0, {"#99"}},
    };
    for (const auto& c : cases) {
        std::vector<TextRun> runs = ParseRichText(c.text);
        TextLayout l = LayoutText(runs, 20, false, c.width);
        EXPECT_EQ(Lines(l), c.lines) << c.text << " @" << c.width;
    }
}

TEST(TextLayoutTest, SizesComeFromTheLargestTextOnEachLine) {
    std::vector<TextRun> runs = ParseRichText("12<size=50%>m</size>\n<size=200%>x");
    TextLayout l = LayoutText(runs, 20, false, 0);
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_FLOAT_EQ(l.runs[0].width, 20);  // two glyphs of 10
    EXPECT_FLOAT_EQ(l.runs[1].x, 20);
    EXPECT_FLOAT_EQ(l.runs[1].width, 5);
    EXPECT_FLOAT_EQ(l.runs[1].fontSize, 10);
    EXPECT_FLOAT_EQ(l.runs[0].height, 24);
    EXPECT_FLOAT_EQ(l.runs[2].top, 24);
    EXPECT_FLOAT_EQ(l.height, 24 + 48);
    EXPECT_FLOAT_EQ(l.width, 25);
}

class TextDrawTest : public ui_testing::UIFixture {};

TEST_F(TextDrawTest, RunsAreDrawnInPixelsWithTheirColoursAndAlignment) {
    UIRect& box = Element("label", nullptr, {540, 960}, {400, 200});  // pixels 170..370, 430..530
    Text& t = box.entity().AddComponent<Text>();
    t.text = "ab <color=#FF0000>cd</color>";
    t.fontSize = 40;  // 20 px a glyph, 48 px a line
    t.color = Color(0, 0, 1, 0.5f);
    t.alignment = Alignment::MiddleCenter;
    d.Frames(1);
    const auto& cmds = world().Service<DrawList>().overlay();
    ASSERT_EQ(cmds.size(), 2u);
    // Five glyphs of 10 px centred in 200 px; the line, 24 px tall, centred in 100.
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(cmds[0].text, "ab ");
    ui_testing::ExpectRect(cmds[0].dest, {170 + 75, 430 + 38, 30, 24});
    EXPECT_FLOAT_EQ(cmds[0].fontSize, 20);
    EXPECT_EQ(cmds[0].color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(cmds[1].text, "cd");
    ui_testing::ExpectRect(cmds[1].dest, {170 + 105, 430 + 38, 20, 24});
    EXPECT_EQ(cmds[1].color, Color(1, 0, 0, 0.5f));

    t.alignment = Alignment::LowerRight;
    EXPECT_EQ(t.Measure(1000), Vec2(100, 48));
    d.Frames(1);
    ui_testing::ExpectRect(cmds[1].dest, {370 - 20, 430, 20, 24});
}

TEST_F(TextDrawTest, InlineIconsDrawTheirSpriteByIndexOrName) {
    auto tex = std::make_shared<Texture>(64, 32);
    auto coin = std::make_shared<Sprite>();
    coin->name = "coin";
    coin->texture = tex;
    coin->rect = {32, 0, 32, 32};
    UIRect& box = Element("label", nullptr, {540, 960}, {400, 200});
    Text& t = box.entity().AddComponent<Text>();
    t.icons = {nullptr, coin};
    t.fontSize = 40;
    t.text = "<sprite=1>5<sprite name=coin><sprite=7>";
    d.Frames(1);
    const auto& cmds = world().Service<DrawList>().overlay();
    ASSERT_EQ(cmds.size(), 3u);  // the unknown icon keeps its space and draws nothing
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(cmds[0].texture, tex);
    EXPECT_EQ(cmds[0].source, coin->rect);
    ui_testing::ExpectRect(cmds[0].dest, {170, 530 - 24, 20, 20});
    EXPECT_EQ(cmds[1].text, "5");
    EXPECT_EQ(cmds[2].dest.x, 170 + 30);
}

// Fixed metrics again: a text that does not fit its rect, even wrapped, is drawn at the largest
// smaller size that fits (filling at most 97 % of the width); one that fits keeps its size.
TEST(TextFitTest, ShrinksOnlyWhatDoesNotFitItsRect) {
    constexpr float kShare = 0.97f;
    struct Case {
        const char* text;
        bool wrap;
        Vec2 box;
        float size;  // fontSize 40
    } cases[] = {
        {"Woodcutter", false, {300, 60}, 40},                      // 200 x 48: fits
        {"Woodcutter", false, {100, 60}, 20 * kShare},             // ten glyphs in 97
        {"Woodcutter", true, {100, 60}, 20 * kShare},              // one word cannot wrap
        {"Build a House", true, {150, 100}, 40},                   // wraps to two lines of 48 in 100
        {"aaaa bbbbb cc", true, {200, 100}, 40},  // a first line of the whole width wraps before it
        {"Build a House", true, {140, 48}, 140 * kShare / 6.5f},   // two lines do not fit: one line, smaller
        {"Accept (free)", true, {360, 40}, 40.0f / 1.2f},  // the line's height decides
        {"ab", true, {0, 60}, 40},                      // no rect: as it is
        {"a very long sentence that cannot fit", false, {10, 10}, 10},  // no smaller than a quarter
    };
    for (const Case& c : cases) {
        Text t;
        t.text = c.text;
        t.wrap = c.wrap;
        t.fontSize = 40;
        EXPECT_NEAR(t.FitFontSize(c.box), c.size, 0.05f) << c.text << " in " << c.box.x << "x" << c.box.y;
        EXPECT_EQ(t.Measure(1000).y, 48) << "the preferred size stays the text's own";
    }
}

TEST_F(TextDrawTest, ATextTooLongForItsRectIsDrawnInsideIt) {
    UIRect& box = Element("button", nullptr, {540, 960}, {360, 130});  // pixels 180 x 65
    Text& t = box.entity().AddComponent<Text>();
    t.text = "Accept <color=#FF0000>(free)</color> for the whole village";
    t.fontSize = 56;
    t.alignment = Alignment::MiddleCenter;
    d.Frames(1);
    const Rect r = box.screenRect();
    const auto& cmds = world().Service<DrawList>().overlay();
    ASSERT_FALSE(cmds.empty());
    for (const DrawCommand& c : cmds) {
        EXPECT_GE(c.dest.x, r.x - 1e-3f) << c.text;
        EXPECT_LE(c.dest.x + c.dest.width, r.x + r.width + 1e-3f) << c.text;
        EXPECT_GE(c.dest.y, r.y - 1e-3f) << c.text;
        EXPECT_LE(c.dest.y + c.dest.height, r.y + r.height + 1e-3f) << c.text;
        EXPECT_LT(c.fontSize, 28) << "drawn smaller than its 56 units (28 px)";
    }
}

}  // namespace
