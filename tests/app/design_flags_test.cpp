// The design import's flags: one direction at a time, --sheets only with one of them.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(DesignFlags, ParseByTable) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    };
    // A refused row gives a part of the message, not all of it. A missing folder and an empty one
    // are separate rows, as the parser meets them differently.
    const Case cases[] = {
        {{"--import-design"}, ""},
        {{"--export-design", "--sheets", "/tmp/s"}, ""},
        {{"--import-design", "--export-design"}, "one way each"},
        {{"--sheets", "/tmp/s"}, "--sheets needs --import-design or --export-design"},
        {{"--import-design", "--sheets"}, "--sheets"},
        {{"--import-design", "--sheets", ""}, "--sheets needs a folder"},
    };
    for (const Case& c : cases) {
        app::ParseResult r = app::ParseOptions(c.args);
        SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
        // Accepted rows need the exact comparison: searching for an empty text succeeds in any
        // message, so the other branch would pass on every error.
        if (std::string(c.error).empty()) EXPECT_EQ(r.error, "");
        else EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    app::ParseResult r = app::ParseOptions({"--import-design", "--sheets", "/tmp/s"});
    EXPECT_TRUE(r.options.importDesign);
    // The folder must reach the options, not just parse without error.
    EXPECT_EQ(r.options.sheetsDir, "/tmp/s");
    EXPECT_NE(app::UsageText().find("--import-design"), std::string::npos);
}

}  // namespace
