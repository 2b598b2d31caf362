// --auto-order switches automatic ordering on for the run and is listed in the usage.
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

}  // namespace
