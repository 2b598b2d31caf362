// The map tool's flags: a known operation, with the layout, zone and output it needs and nothing
// it does not.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(MapToolFlags, ParseByTable) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    };
    // The accepted rows show what differs by operation: walk-test needs only a layout, delete-zone
    // takes layout, zone and output, and reset only an output. Most refused rows leave out one
    // needed flag or add one that does not belong.
    const Case cases[] = {
        {{"--map-tool", "walk-test", "--layout", "w.json"}, ""},
        {{"--map-tool", "delete-zone", "--layout", "w.json", "--zone", "2", "--out", "o.json"}, ""},
        {{"--map-tool", "reset", "--out", "g.json"}, ""},
        {{"--map-tool", "paint"}, "no operation 'paint'"},
        {{"--map-tool", "walk-test"}, "needs --layout FILE"},
        {{"--map-tool", "reset", "--layout", "w.json", "--out", "g.json"}, "reads no --layout"},
        {{"--map-tool", "zone-folder", "--layout", "w.json"}, "needs --zone N"},
        {{"--map-tool", "delete-all-zones", "--layout", "w.json"}, "needs --out FILE"},
        {{"--map-tool", "zone-folder", "--layout", "w.json", "--zone", "-1"}, "zone number from 0"},
        {{"--zone", "1"}, "go with --map-tool"},
    };
    for (const Case& c : cases) {
        app::ParseResult r = app::ParseOptions(c.args);
        // Names a failing row by its first two arguments; rows of the same operation share that
        // trace, and the printed error tells them apart.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
        // An empty text is found in any message, so accepted rows are compared exactly instead.
        if (std::string(c.error).empty())
            EXPECT_EQ(r.error, "");
        else
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    // zone-folder is complete without --out; the zone arrives as a number.
    app::ParseResult r =
        app::ParseOptions({"--map-tool", "zone-folder", "--layout", "w.json", "--zone", "3"});
    EXPECT_EQ(r.options.mapTool, "zone-folder");
    EXPECT_EQ(r.options.layout, "w.json");
    EXPECT_EQ(r.options.zone, 3);
    EXPECT_NE(app::UsageText().find("--map-tool"), std::string::npos);
}

}  // namespace
