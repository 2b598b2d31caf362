// The local services' event files: lines appended in order, written at each flush, and a file
// that never grows past its limit, the newest lines kept and one older file beside it.
#include "engine/platform/json_lines_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/event_lines.h"
#include "support/log_capture.h"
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
    file.Flush();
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

// Lines wait in memory for a flush (a save point), stay written past it and go on in the same
// file after a reopen (a later run), which still rolls over at its limit.
TEST(JsonLinesFileTest, LinesWaitForAFlushAndAReopenGoesOnInTheFileAndRollsOver) {
    testing_support::TempDataFolder folder;
    const std::string name = "/events.jsonl";
    {
        eng::JsonLinesFile file(name, 1000);
        ASSERT_TRUE(file.Append(eng::Json{{"n", 1}}));
        ASSERT_TRUE(file.Append(eng::Json{{"n", 2}}));
        EXPECT_TRUE(EventLines(name).empty());
        ASSERT_TRUE(file.Flush());
        EXPECT_EQ(EventLines(name).size(), 2u);
        ASSERT_TRUE(file.Append(eng::Json{{"n", 3}}));
    }  // written as it goes
    eng::JsonLinesFile again(name, 1000);  // a later run of the app goes on where it stopped
    again.Append(eng::Json{{"n", 4}});
    again.Flush();
    const auto lines = EventLines(name);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)]["n"], i + 1);

    // A line longer than the limit stands alone; the four lines, past twice the new limit, are
    // rolled aside cut to their newest whole one within it.
    eng::JsonLinesFile small(name, 10);
    small.Append(eng::Json{{"long", std::string(50, 'x')}});
    small.Flush();
    EXPECT_EQ(EventLines(name).size(), 1u);
    const auto previous = EventLines(small.previousName());
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_EQ(previous.front()["n"], 4);
}

// A write that fails (here past the process's file size limit, as on a full disk) is said once,
// leaves no part line behind, and its lines are written with the later ones once writes work.
TEST(JsonLinesFileTest, AFailedWriteIsSaidOnceAndItsLinesGoOutWithTheNextFlush) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    const std::string name = "/events.jsonl";
    eng::JsonLinesFile file(name, 1000);
    ASSERT_TRUE(file.Append(eng::Json{{"n", 0}}));
    ASSERT_TRUE(file.Flush());
    const auto written = SizeOf(folder, name);

    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = was;
    tight.rlim_cur = static_cast<rlim_t>(written + 3);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(file.Append(eng::Json{{"n", i}}));
        EXPECT_FALSE(file.Flush());
    }
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(SizeOf(folder, name), written);  // no part of a line stays
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("could not write") != std::string::npos; }),
              1);
    ASSERT_TRUE(file.Append(eng::Json{{"n", 4}}));
    ASSERT_TRUE(file.Flush());
    const auto lines = EventLines(name);
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)]["n"], i);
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
    file.Flush();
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
