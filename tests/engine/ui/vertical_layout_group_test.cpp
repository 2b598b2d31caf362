#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

using namespace eng;
using ui_testing::ExpectRect;

namespace {

class VerticalLayoutGroupTest : public ui_testing::UIFixture {
protected:
    // A 500x1000 column whose lower-left corner sits at (100, 200).
    VerticalLayoutGroupTest() : column(Element("column", nullptr, {350, 700}, {500, 1000})) {}
    UIRect& Row(float height) {
        UIRect& r = Element("row", &column.entity(), {0, 0}, {200, height});
        rows.push_back(&r);
        return r;
    }
    // The column fitted to its rows, stacked 10 apart.
    void FittedColumn() {
        auto& group = column.entity().AddComponent<VerticalLayoutGroup>();
        group.fitContentHeight = true;
        group.childForceExpandHeight = false;
        group.spacing = 10;
    }
    UIRect& column;
    std::vector<UIRect*> rows;
};

TEST_F(VerticalLayoutGroupTest, StacksRowsFromTheTopWithPaddingSpacingAndAlignment) {
    Row(100);
    Row(50).pivot = {0, 0};  // the pivot does not change where a row goes
    Row(80).entity().SetActive(false);
    Row(60);
    struct Case {
        Alignment align;
        bool expandHeight;
        float x;                 // of every row, from the column's left edge
        std::vector<float> tops; // from the column's top edge
    } cases[] = {
        {Alignment::UpperLeft, false, 10, {20, 130, 190}},
        {Alignment::UpperRight, false, 500 - 30 - 200, {20, 130, 190}},
        // 1000 - 20 - 40 - 230 = 710 free units below the block; half above it.
        {Alignment::MiddleCenter, false, 10 + (460 - 200) / 2.0f, {20 + 355, 130 + 355, 190 + 355}},
        {Alignment::LowerLeft, false, 10, {20 + 710, 130 + 710, 190 + 710}},
        // Force-expanded slots share the free space; uncontrolled rows sit at their slot's top.
        {Alignment::UpperLeft, true, 10, {20, 130 + 236.6667f, 190 + 473.3333f}},
    };
    auto& group = column.entity().AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 30, 20, 40};
    group.spacing = 10;
    for (const Case& c : cases) {
        group.childAlignment = c.align;
        group.childForceExpandHeight = c.expandHeight;
        group.Rebuild();
        std::vector<UIRect*> shown{rows[0], rows[1], rows[3]};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            Rect r = shown[i]->rect();
            EXPECT_NEAR(r.x - 100, c.x, 1e-3) << static_cast<int>(c.align) << " row " << i;
            EXPECT_NEAR(1200 - r.yMax(), c.tops[i], 1e-2) << static_cast<int>(c.align) << " row " << i;
            EXPECT_NEAR(r.width, 200, 1e-3);
        }
    }
}

TEST_F(VerticalLayoutGroupTest, ControlledChildrenTakeTheirPreferredSizeAndTheColumnCanFitThem) {
    Row(100);
    UIRect& textRow = Row(10);
    Text& t = textRow.entity().AddComponent<Text>();
    t.fontSize = 50;         // 25 units a glyph, 60 a line
    t.text = "one two three four five";  // 575 units: two lines in the 460 inside the padding
    auto& group = column.entity().AddComponent<VerticalLayoutGroup>();
    group.padding = {20, 20, 0, 0};
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandHeight = false;
    group.fitContentHeight = true;
    column.pivot = {0.5f, 1};  // grows downwards from its top edge
    column.anchoredPosition.y = 1200;
    group.Rebuild();
    ExpectRect(rows[0]->rect(), {120, 1100, 460, 100});
    ExpectRect(textRow.rect(), {120, 980, 460, 120});
    ExpectRect(column.rect(), {100, 980, 500, 220});
}

TEST_F(VerticalLayoutGroupTest, SwitchingTheGroupOffAndOnLaysOutAtOnceAndFramesKeepItCurrent) {
    Row(100);
    UIRect& second = Row(100);
    auto& group = column.entity().AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    d.Frames(1);
    EXPECT_NEAR(second.rect().yMax(), 1100, 1e-3);
    rows[0]->sizeDelta.y = 300;
    group.SetEnabled(false);
    group.SetEnabled(true);
    EXPECT_NEAR(second.rect().yMax(), 900, 1e-3);
    rows[0]->entity().SetActive(false);
    d.Frames(1);
    EXPECT_NEAR(second.rect().yMax(), 1200, 1e-3);
}

// The group keeps its list of rows between layouts: each layout holds only the rows shown then,
// as a group laying out for the first time does.
TEST_F(VerticalLayoutGroupTest, EachFramesLayoutHoldsOnlyTheRowsShownThen) {
    Row(100);
    Row(50);
    Row(70);
    FittedColumn();
    const struct {
        int switchOff;  // the row switched off before the frame (-1: none)
        float height;   // the column fitted to the rows left
    } frames[] = {{-1, 240}, {1, 180}, {0, 70}, {2, 0}};
    for (const auto& f : frames) {
        if (f.switchOff >= 0) rows[static_cast<std::size_t>(f.switchOff)]->entity().SetActive(false);
        d.Frames(1);
        EXPECT_NEAR(column.rect().height, f.height, 1e-3) << f.switchOff;
    }
    rows[1]->entity().SetActive(true);
    d.Frames(1);
    EXPECT_NEAR(column.rect().height, 50, 1e-3);
}

// The group keeps its children between layouts too: a row added, moved, stripped of its rect or
// taken away is laid out (or left out) at the next frame as a fresh look at the children would.
TEST_F(VerticalLayoutGroupTest, EachFramesLayoutFollowsTheRowsAddedMovedAndRemoved) {
    Row(100);
    Row(50);
    FittedColumn();
    const struct {
        const char* what;
        std::function<void()> change;
        float height;    // the column fitted to the rows laid out
        float firstTop;  // the first row made, from the column's top
    } frames[] = {
        {"as made", [] {}, 160, 0},
        {"a row added", [&] { Row(70); }, 240, 0},
        {"the first row moved last", [&] { rows[0]->transform().SetAsLastSibling(); }, 240, 140},
        {"a row's rect destroyed", [&] { world().Destroy(*rows[1]); }, 180, 80},
        {"a row taken elsewhere", [&] { rows[2]->transform().SetParent(&canvasEntity->transform(), false); }, 100, 0},
    };
    for (const auto& f : frames) {
        f.change();
        d.Frames(2);  // a destroyed part goes at the end of its frame
        EXPECT_NEAR(column.rect().height, f.height, 1e-3) << f.what;
        EXPECT_NEAR(column.rect().yMax() - rows[0]->rect().yMax(), f.firstTop, 1e-3) << f.what;
    }
}

}  // namespace
