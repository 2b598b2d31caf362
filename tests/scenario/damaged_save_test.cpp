// A save file damaged between two runs: the game starts from what is still readable, says so,
// keeps the damaged text aside under its own name, and no later save writes over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

constexpr int kGemsInBackup = 7;

struct Damage_Case {
    const char* name;
    std::string garbage;
    bool backupToo;
};

// The files of the data folder whose names hold `part`, with their texts.
std::map<std::string, std::string> FilesNamed(testing_support::TempDataFolder& folder, const std::string& part) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = "/" + e.path().filename().string();
        if (name.find(part) != std::string::npos) out[name] = folder.files().ReadText(name).value_or("");
    }
    return out;
}

class DamagedSaveTest : public ::testing::TestWithParam<Damage_Case> {
protected:
    // A first run that leaves a save with gems in it, kept as the backup too, then the damage.
    void FirstRunThenDamage() {
        {
            Play_Run run;
            ASSERT_TRUE(run.UntilReady());
            run.save().gem = kGemsInBackup;
            run.driver.Quit();
            run.driver.Frames(1);
        }
        std::optional<std::string> saved = folder.files().ReadText(game::Save::kSaveFile);
        ASSERT_TRUE(saved);
        ASSERT_TRUE(folder.files().WriteText(game::Save::kBackupFile, *saved));
        ASSERT_TRUE(folder.files().WriteText(game::Save::kSaveFile, GetParam().garbage));
        if (GetParam().backupToo) {
            ASSERT_TRUE(folder.files().WriteText(game::Save::kBackupFile, GetParam().garbage));
        }
    }
    struct Report {
        bool isHadSaveFile, isSaveFileOk;
        std::string condition;
    };
    void HearReports() {
        game::Save::onOldPlayerCheck.Add([this](bool had, bool ok, const std::string& condition) {
            reports.push_back({had, ok, condition});
        });
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    std::vector<Report> reports;
};

TEST_P(DamagedSaveTest, TheGameStartsReportsAndKeepsTheDamagedTextAside) {
    FirstRunThenDamage();
    {
        Play_Run run;
        HearReports();
        ASSERT_TRUE(run.UntilReady());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].isHadSaveFile);
        EXPECT_FALSE(reports[0].isSaveFileOk);
        EXPECT_EQ(reports[0].condition, game::Save::kDamagedCondition);
        EXPECT_TRUE(log.Contains(game::Save::kDamagedCondition));
        if (GetParam().backupToo) {
            EXPECT_TRUE(log.Contains("No readable save; starting a new game"));
            EXPECT_EQ(run.save().gem, 0);
            EXPECT_EQ(run.save().loginCount, 1);
            EXPECT_TRUE(run.timePassed.empty());  // a first start
        } else {
            EXPECT_TRUE(log.Contains("loaded: Backup save parsing"));
            EXPECT_EQ(run.save().gem, kGemsInBackup);
            EXPECT_EQ(run.save().loginCount, 2);
        }
        ASSERT_EQ(run.save().datas.size(), 1u);
        EXPECT_EQ(run.save().datas[0].lastEnabledZone, 3);
        run.save().SaveGameProgressBackup();
        run.driver.Quit();  // a backup and a save over the live names
        run.driver.Frames(1);
    }
    const std::map<std::string, std::string> aside = FilesNamed(folder, ".damaged-");
    ASSERT_EQ(aside.size(), GetParam().backupToo ? 2u : 1u);
    for (const auto& [name, text] : aside) EXPECT_EQ(text, GetParam().garbage) << name;
    ASSERT_TRUE(folder.files().ReadText(game::Save::kSaveFile));
    EXPECT_NE(*folder.files().ReadText(game::Save::kSaveFile), GetParam().garbage);
}

// Damaged again on the next start, at the same second of the clock: both damaged texts stay.
TEST_P(DamagedSaveTest, ASecondDamageDoesNotReplaceTheFirstKeptAside) {
    FirstRunThenDamage();
    for (int start = 0; start < 2; ++start) {
        {
            Play_Run run;
            ASSERT_TRUE(run.UntilReady());
            run.driver.Quit();
            run.driver.Frames(1);
        }
        ASSERT_TRUE(folder.files().WriteText(game::Save::kSaveFile, GetParam().garbage + std::to_string(start)));
    }
    Play_Run last;
    ASSERT_TRUE(last.UntilReady());
    std::vector<std::string> texts;
    for (const auto& [name, text] : FilesNamed(folder, game::Save::kSaveFile + std::string(".damaged-")))
        texts.push_back(text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{GetParam().garbage, GetParam().garbage + "0", GetParam().garbage + "1"}));
}

const Damage_Case kDamages[] = {
    {"cut_short", "{\"isPortalWarp\":false,\"datas\":[{\"world\":0,", false},
    {"binary", std::string("vlm\0\xff\xfe garbage", sizeof "vlm\0\xff\xfe garbage" - 1), false},
    {"both_cut_short", "{\"isPortalWarp\":false,\"datas\":[{\"world\":0,", true},
    {"both_empty", "", true},
};
INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
