// --auto-order switches automatic ordering on for the run, --autoplay the headless player over it
// (seeded by --seed), and --stay keeps that player in its world; all are listed in the usage.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(AutoOrderFlag, ParsesAndIsListed) {
    EXPECT_FALSE(app::ParseOptions({"--headless"}).options.autoOrder);
    app::ParseResult r = app::ParseOptions({"--headless", "--auto-order", "--simulate", "600"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.autoOrder);
    EXPECT_NE(app::UsageText().find("--auto-order"), std::string::npos);
}

TEST(AutoplayFlag, ParsesWithItsSeedAndIsListed) {
    EXPECT_FALSE(app::ParseOptions({"--headless"}).options.autoplay);
    app::ParseResult r = app::ParseOptions({"--headless", "--autoplay", "--seed", "42", "--simulate", "600"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_FALSE(app::ParseOptions({"--autoplay"}).options.seed) << "no seed given: the game's default";
    EXPECT_NE(app::UsageText().find("--autoplay"), std::string::npos);
}

TEST(StayFlag, KeepsTheHeadlessPlayerInItsWorldAndNeedsIt) {
    EXPECT_FALSE(app::ParseOptions({"--headless", "--autoplay"}).options.stay);
    app::ParseResult r = app::ParseOptions({"--headless", "--autoplay", "--stay"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.stay);
    EXPECT_EQ(app::ParseOptions({"--headless", "--stay"}).error, "--stay needs --autoplay");
    EXPECT_NE(app::UsageText().find("--stay"), std::string::npos);
}

}  // namespace
