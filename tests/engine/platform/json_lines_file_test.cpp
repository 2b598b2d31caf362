// The local services' event files: lines appended in order, and a file that never grows past its
// limit, the newest lines kept and one older file beside it.
#include "engine/platform/json_lines_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/event_lines.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::EventLines;

std::int64_t SizeOf(const testing_support::TempDataFolder& folder, const std::string& name) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(folder.path() + name, ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

TEST(JsonLinesFileTest, RollsOverAtItsLimitKeepingTheNewestLines) {
    testing_support::TempDataFolder folder;
    const std::string name = "/events.jsonl";
    eng::JsonLinesFile file(name, 200);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(file.Append(eng::Json{{"n", i}, {"pad", "0123456789"}}));
        EXPECT_LE(SizeOf(folder, name), 200) << i;
        EXPECT_LE(SizeOf(folder, file.previousName()), 200) << i;
    }
    const auto current = EventLines(name);
    const auto previous = EventLines(file.previousName());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(previous.empty());
    // The two files hold the last lines written, in order, with nothing missing between them.
    EXPECT_EQ(current.back()["n"], 99);
    EXPECT_EQ(previous.back()["n"].get<int>() + 1, current.front()["n"].get<int>());
    for (std::size_t i = 1; i < current.size(); ++i)
        EXPECT_EQ(current[i]["n"].get<int>(), current[i - 1]["n"].get<int>() + 1);
}

TEST(JsonLinesFileTest, ALineLongerThanTheLimitStandsAloneAndAppendsContinueAnExistingFile) {
    testing_support::TempDataFolder folder;
    const std::string name = "/events.jsonl";
    eng::JsonLinesFile(name, 1000).Append(eng::Json{{"n", 1}});
    eng::JsonLinesFile again(name, 1000);  // a later run of the app goes on where it stopped
    again.Append(eng::Json{{"n", 2}});
    ASSERT_EQ(EventLines(name).size(), 2u);

    eng::JsonLinesFile small(name, 10);
    small.Append(eng::Json{{"long", std::string(50, 'x')}});
    EXPECT_EQ(EventLines(name).size(), 1u);
    EXPECT_EQ(EventLines(small.previousName()).size(), 2u);
}

// A file far past the limit before the start (an older build's, a copy) is cut to its newest
// whole lines within the limit when it is rolled, so the two files stay within twice the limit;
// a line a kill cut short is ended before the next record.
TEST(JsonLinesFileTest, AnOversizedFileIsCutToTheLimitWhenRolledAndACutLineIsEnded) {
    testing_support::TempDataFolder folder;
    const std::string name = "/events.jsonl";
    std::string big;
    for (int i = 0; i < 5000; ++i) big += "{\"n\":" + std::to_string(i) + "}\n";
    ASSERT_TRUE(folder.files().WriteText(name, big));
    eng::JsonLinesFile file(name, 100);
    ASSERT_TRUE(file.Append(eng::Json{{"n", 5000}}));
    const auto previous = EventLines(file.previousName());
    EXPECT_LE(SizeOf(folder, file.previousName()), 100);
    ASSERT_FALSE(previous.empty());
    EXPECT_EQ(previous.back()["n"], 4999);  // the newest lines, each whole
    EXPECT_EQ(previous.front()["n"].get<int>() + static_cast<int>(previous.size()) - 1, 4999);
    EXPECT_EQ(EventLines(name).size(), 1u);

    ASSERT_TRUE(folder.files().WriteText(name, "{\"n\":1}\n{\"n\":2,\"cut"));
    ASSERT_TRUE(eng::JsonLinesFile(name, 1000).Append(eng::Json{{"n", 3}}));
    const std::string text = *folder.files().ReadText(name);
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "{\"n\":3}\n");
}

}  // namespace
