// --debug asks for the debug panel and is listed in the usage.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(DebugFlag, ParsesAndIsListed) {
    EXPECT_FALSE(app::ParseOptions({"--headless"}).options.debug);
    app::ParseResult r = app::ParseOptions({"--headless", "--debug", "--frames", "10"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.debug);
    EXPECT_NE(app::UsageText().find("--debug"), std::string::npos);
}

}  // namespace
