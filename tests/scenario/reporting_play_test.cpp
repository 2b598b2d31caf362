// What a new game leaves in its data folder for the analytics and the social platform, played on
// the real scene under automatic ordering: the request events, the tutorial funnel recorded once
// across a restart in the middle, "enter_game" at the start, files no bigger than the settings
// say, and no event that tells which device it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/device_info.h"
#include "engine/platform/json_lines_file.h"
#include "game/analytics/social_reporter.h"
#include "game/analytics/report_settings.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/event_lines.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Report_Settings;
using testing_support::EventLines;
using testing_support::Play_Run;
using Names = std::vector<std::string>;

// A new player's session under automatic ordering, left with a quit.
void Play(double seconds) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Seconds(seconds);
    run.driver.Quit();
    run.driver.Frames(1);
}

Names FunnelNames(const std::vector<eng::Json>& lines) {
    Names names;
    for (const eng::Json& l : lines)
        if (l["event"] == "tutorialFunnel") names.push_back(l["parameters"]["stepName"]);
    return names;
}

class ReportingPlayTest : public ::testing::Test {
protected:
    std::optional<game::Save> Saved() {
        game::Save save;
        const auto text = folder.files().ReadText("/vlm");
        if (!text || !eng::json::ReadOverwrite(*text, save)) return std::nullopt;
        return save;
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(ReportingPlayTest, ANewGameReportsItsRequestsAndEachFunnelStepOnceAcrossARestart) {
    Play(30);
    const auto before = EventLines(Report_Settings::kAnalyticsFile);
    const Names firstSession = FunnelNames(before);
    ASSERT_FALSE(firstSession.empty());
    Play(300);
    const auto lines = EventLines(Report_Settings::kAnalyticsFile);
    const Names all = FunnelNames(lines);

    // Each step once, in the order the save remembers them, and the second session went on.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->tutorialFunnel, all);
    EXPECT_GT(all.size(), firstSession.size());
    EXPECT_TRUE(std::equal(firstSession.begin(), firstSession.end(), all.begin()));
    // The second session met a first session's milestone again without reporting it.
    const auto later = std::vector<eng::Json>(lines.begin() + static_cast<long>(before.size()), lines.end());
    EXPECT_TRUE(std::any_of(later.begin(), later.end(), [](const eng::Json& l) {
        return l["event"] == "requestPopup" && l["parameters"]["workerType"] == "Hunter" &&
               l["parameters"]["requestContents"] == "hunt";
    }));
    for (const char* event : {"requestPopup", "requestView", "requestAccept", "oldPlayerChecking"})
        EXPECT_FALSE(EventLines(Report_Settings::kAnalyticsFile, event).empty()) << event;
    EXPECT_EQ(EventLines(Report_Settings::kAnalyticsFile, "oldPlayerChecking")[1]["parameters"]["saveFileCondition"],
              "Normal save parsing");

    // The only id is the random install id; nothing of the machine goes out.
    const std::string id = eng::DeviceInfo::InstallId();
    const std::string model = eng::DeviceInfo::Model();
    for (const eng::Json& l : lines) {
        ASSERT_EQ(l["userID"], id);
        ASSERT_EQ(eng::json::Dump(l).find(model), std::string::npos);
    }
    // Each start of the app entered the game by initialising the social client.
    const auto entered = EventLines(Report_Settings::kSocialFile, "enter_game");
    ASSERT_EQ(entered.size(), 2u);
    for (const eng::Json& l : entered)
        EXPECT_EQ(l["parameters"]["fb_content_id"], game::Social_Reporter::kOpenAppInApp);
}

// The events wait in memory between save points: the save a pause writes finds each of them in
// the file, as the funnel steps the save remembers show, with the app still running.
TEST_F(ReportingPlayTest, TheEventsOfASessionAreInTheFileAtEachSavePoint) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Seconds(60);
    run.driver.Pause();
    run.driver.Frames(1);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    ASSERT_FALSE(saved->tutorialFunnel.empty());
    const auto lines = EventLines(Report_Settings::kAnalyticsFile);
    EXPECT_EQ(FunnelNames(lines), saved->tutorialFunnel);
    EXPECT_FALSE(EventLines(Report_Settings::kAnalyticsFile, "requestPopup").empty());
}

TEST_F(ReportingPlayTest, TheEventFileRollsOverAtTheSizeOfTheSettings) {
    constexpr int kLimit = 4096;
    folder.files().WriteText(Report_Settings::kSettingsFile, "{\"maxEventFileBytes\": " + std::to_string(kLimit) + "}");
    Play(300);
    const std::string name = Report_Settings::kAnalyticsFile;
    const std::string previous = name + eng::JsonLinesFile::kPreviousSuffix;
    for (const std::string& file : {name, previous}) {
        ASSERT_TRUE(folder.files().Exists(file)) << file;
        EXPECT_LE(std::filesystem::file_size(folder.path() + file), static_cast<std::uintmax_t>(kLimit)) << file;
    }
    // The newest events are the ones kept: the last heartbeat of the five minutes is there.
    const auto beats = EventLines(name, "firstSessionHeartbeat");
    const auto older = EventLines(previous, "firstSessionHeartbeat");
    const int last = !beats.empty() ? beats.back()["parameters"]["timeInMinute"].get<int>()
                                    : older.back()["parameters"]["timeInMinute"].get<int>();
    EXPECT_EQ(last, 5);
}

TEST(ReportSettingsTest, AMissingDamagedOrOutOfRangeSettingGivesTheDefault) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    struct Case {
        const char* text;  // null: no file
        std::int64_t expected;
    };
    const Case cases[] = {
        {nullptr, Report_Settings::kDefaultMaxEventFileBytes},
        {"{\"maxEventFileBytes\": 65536}", 65536},
        {"{\"maxEventFileBytes\": 10}", Report_Settings::kDefaultMaxEventFileBytes},
        {"{\"maxEventFileBytes\": -1}", Report_Settings::kDefaultMaxEventFileBytes},
        {"{\"maxEventFileBytes\": \"big\"}", Report_Settings::kDefaultMaxEventFileBytes},
        {"not json", Report_Settings::kDefaultMaxEventFileBytes},
    };
    for (const Case& c : cases) {
        folder.files().Delete(Report_Settings::kSettingsFile);
        if (c.text) folder.files().WriteText(Report_Settings::kSettingsFile, c.text);
        EXPECT_EQ(Report_Settings::Read().maxEventFileBytes, c.expected) << (c.text ? c.text : "no file");
    }
}

}  // namespace
