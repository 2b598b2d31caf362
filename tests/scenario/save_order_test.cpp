// Which of the two save files a start loads: the one saved last, whatever the clock said when
// either was written; and a file the reader refuses (nested too deep, no save at all) is kept
// aside while the other file's progress is loaded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/live_frames.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::LiveSeconds;
using testing_support::Play_Run;

constexpr std::int64_t kDay = 86400;

struct Session {
    double seconds;            // played, with the calendar clock moving along
    std::int64_t clockOffset;  // the device's clock this far from the true time
};

struct Order_Case {
    const char* name;
    std::vector<Session> sessions;
};

class SaveOrderTest : public ::testing::TestWithParam<Order_Case> {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

// Each session starts where the last one left off in true time, on a clock moved by its offset;
// every start is one more login, so the count rises by one per session.
TEST_P(SaveOrderTest, EveryStartLoadsTheLastSessionsProgress) {
    eng::SysTime trueNow = eng::TestClock().UtcNow();
    std::vector<int> logins;
    for (const Session& s : GetParam().sessions) {
        Play_Run run(trueNow + std::chrono::seconds(s.clockOffset));
        ASSERT_TRUE(run.UntilReady());
        logins.push_back(run.save().loginCount);
        LiveSeconds(run.driver, s.seconds);
        run.driver.Quit();
        run.driver.Frames(1);
        trueNow += std::chrono::seconds(static_cast<std::int64_t>(s.seconds) + 60);
    }
    Play_Run last(trueNow);
    ASSERT_TRUE(last.UntilReady());
    logins.push_back(last.save().loginCount);
    std::vector<int> rising;
    for (int i = 1; i <= static_cast<int>(logins.size()); ++i) rising.push_back(i);
    EXPECT_EQ(logins, rising);
}

const Order_Case kOrders[] = {
    // 40 s leaves a backup; the third session's clock runs a day behind, so its save looks older.
    {"clock_a_day_behind", {{40, 0}, {5, 0}, {5, -kDay}}},
    // A backup stamped a year ahead must not win over the short sessions after it.
    {"backup_a_year_ahead", {{40, 365 * kDay}, {5, 0}, {5, 0}}},
};
INSTANTIATE_TEST_SUITE_P(Clocks, SaveOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// Files of older versions have no save count: their stamps still decide.
TEST(SaveOrder, FilesWithoutACountFallBackToTheirStamps) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    auto text = [](int gem, const char* stamp) {
        return "{\"gem\":" + std::to_string(gem) + ",\"save_Time_Inventory\":{\"dtOnSave\":\"" + stamp + "\"}}\n";
    };
    ASSERT_TRUE(folder.files().WriteText(game::Save::kSaveFile, text(1, "01/02/2026 10:00:00")));
    ASSERT_TRUE(folder.files().WriteText(game::Save::kBackupFile, text(2, "01/02/2026 09:00:00")));
    game::Save save = game::Save::Shipped();
    save.LoadGameProgress(nullptr);
    EXPECT_EQ(save.gem, 1);
    EXPECT_EQ(save.saveCount, 0);
    // A file written since holds a count and outranks the stamps of both.
    ASSERT_TRUE(save.SaveNow(false, true));
    game::Save again = game::Save::Shipped();
    again.LoadGameProgress(nullptr);
    EXPECT_TRUE(log.Contains("Backup save count > Normal save count"));
    EXPECT_EQ(again.saveCount, 1);
}

// Texts the reader refuses: a valid file nested far deeper than any save, and valid JSON that
// holds none of the save's keys. The game starts on the other file and keeps the refused one.
TEST(SaveOrder, ARefusedBackupIsKeptAsideAndTheGoodSaveLoaded) {
    const std::string deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + ",\"b\":0}";
    for (const std::string& refused : {deep, std::string("{\"x\":1}\n"), std::string("{}")}) {
        SCOPED_TRACE(refused.substr(0, 12));
        testing_support::TempDataFolder folder;
        testing_support::LogCapture log;
        {
            Play_Run run;
            ASSERT_TRUE(run.UntilReady());
            run.save().gem = 5;
            run.driver.Quit();
            run.driver.Frames(1);
        }
        ASSERT_TRUE(folder.files().WriteText(game::Save::kBackupFile, refused));
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        EXPECT_EQ(run.save().gem, 5);
        EXPECT_EQ(run.save().loginCount, 2);
        EXPECT_TRUE(log.Contains(game::Save::kDamagedCondition));
        EXPECT_FALSE(folder.files().Exists(game::Save::kBackupFile));
        int kept = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().filename().string().rfind("vlm_bk.damaged-", 0) == 0) {
                ++kept;
                EXPECT_EQ(folder.files().ReadText("/" + e.path().filename().string()), refused);
            }
        EXPECT_EQ(kept, 1);
    }
}

}  // namespace
