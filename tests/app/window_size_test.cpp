// The desktop window's size: upright, from 70 % of the display at the first start, stored and kept;
// a run that pins its size (--window, --screenshot) stores nothing; --window is checked.
#include "app/window_size.h"

#include <gtest/gtest.h>

#include "app/options.h"
#include "engine/platform/prefs.h"
#include "support/case_name.h"

namespace {

using app::Window_Size;

struct DisplayCase {
    const char* name;
    int displayWidth, displayHeight;
    Window_Size window;
};

class WindowForDisplay : public ::testing::TestWithParam<DisplayCase> {};

// Runs once for each row of the table below.
TEST_P(WindowForDisplay, TakesSeventyPercentUpright) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(app::WindowSizeForDisplay(c.displayWidth, c.displayHeight), c.window);
}

// In the landscape row the height leads: 0.7 x 1080 = 756, and 9/16 of that is 425.25, so 425
// wide. The tall phone keeps its own shape instead, 756 being 0.7 x 1080 and 1638 being 0.7 x
// 2340. With no display size the window is still 1 x 1, never empty. The case names hold spaces
// and commas, which GoogleTest does not accept in test names, hence the name function.
INSTANTIATE_TEST_SUITE_P(Table, WindowForDisplay,
                         ::testing::Values(DisplayCase{"tall phone screen", 1080, 2340, {756, 1638}},
                                           DisplayCase{"landscape monitor", 1920, 1080, {425, 756}},
                                           DisplayCase{"portrait virtual screen", 540, 960, {378, 672}},
                                           // 0.7 x 15 = 10.5 goes to the even 10, 0.7 x 25 = 17.5 to 18
                                           DisplayCase{"halves to even, down", 1000, 15, {6, 10}},
                                           DisplayCase{"halves to even, up", 1000, 25, {10, 18}},
                                           DisplayCase{"no display size", 0, 0, {1, 1}}),
                         testing_support::CaseName<DisplayCase>);

TEST(WindowSize, TheFirstStartStoresItsSizeAndLaterStartsKeepIt) {
    auto prefs = eng::Prefs::InMemory();
    EXPECT_EQ(app::RememberedWindowSize(*prefs, 1920, 1080), (Window_Size{425, 756}));
    EXPECT_EQ(prefs->GetInt("newWidth"), 425);
    EXPECT_EQ(prefs->GetInt("newHeight"), 756);
    // Chosen afresh, this display would give 567 x 1008, so 425 x 756 can only come from the
    // store.
    EXPECT_EQ(app::RememberedWindowSize(*prefs, 2560, 1440), (Window_Size{425, 756}))
        << "another display later";
}

// One bad side is enough to drop the pair: 540 x 0 does not keep its good width. The new choice
// also replaces the stored value.
TEST(WindowSize, AStoredSizeOutOfRangeIsChosenAgain) {
    for (auto [w, h] : {std::pair{0, 960}, std::pair{-5, 960}, std::pair{540, 0}, std::pair{99999, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto prefs = eng::Prefs::InMemory();
        prefs->SetInt("newWidth", w);
        prefs->SetInt("newHeight", h);
        EXPECT_EQ(app::RememberedWindowSize(*prefs, 1080, 2340), (Window_Size{756, 1638}));
        EXPECT_EQ(prefs->GetInt("newWidth"), 756);
    }
}

TEST(WindowSize, APinnedSizeWinsAndIsNotStored) {
    auto prefs = eng::Prefs::InMemory();
    EXPECT_EQ(app::ChooseWindowSize(app::kScreenshotWindow, *prefs, 1920, 1080), (Window_Size{540, 960}));
    EXPECT_FALSE(prefs->HasKey("newWidth"));
    // The same store with no pinned size now chooses from the display, which shows that 540 x 960
    // left no trace.
    EXPECT_EQ(app::ChooseWindowSize(std::nullopt, *prefs, 1920, 1080), (Window_Size{425, 756}));
}

TEST(WindowFlag, ParsesASizeAndRefusesTheRest) {
    app::ParseResult r = app::ParseOptions({"--window", "600x1000"});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.windowWidth, 600);
    EXPECT_EQ(r.options.windowHeight, 1000);
    // In turn: no separator, no height, no width, a zero, a negative, a side too large and no
    // numbers.
    for (const char* bad : {"600", "600x", "x1000", "0x1000", "600x-1", "20000x100", "axb"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(app::ParseOptions({"--window", bad}).error.find("--window needs WIDTHxHEIGHT"),
                  std::string::npos);
    }
    // The size itself is good here; it is refused because a headless run has no window.
    EXPECT_NE(app::ParseOptions({"--headless", "--window", "540x960"}).error, "");
    EXPECT_NE(app::UsageText().find("--window WxH"), std::string::npos);
}

}  // namespace
