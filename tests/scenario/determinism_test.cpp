// The same scenario played twice from the same seed and frame step leaves the same files, byte
// for byte: a new game, two trees cut, half a minute of play, a pause with two hours away, more
// play, quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "game/foundation/save.h"
#include "scenario/map_work.h"
#include "scenario/play_run.h"
#include "support/live_frames.h"
#include "support/log_capture.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::LiveSeconds;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 20260101;

struct Files_Left {
    std::map<std::string, std::string> files;  // every file of the data folder, by name
    std::vector<std::string> prefs;            // "key=text|float|int" in the order stored
    const std::string& save() const { return files.at(game::Save::kSaveFile); }
};

Files_Left PlayScenario(std::uint64_t seed = kSeed) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    // The install id is random by design: both runs play one install.
    folder.files().WriteText(eng::DeviceInfo::kInstallIdFile, std::string(eng::DeviceInfo::kInstallIdLength, 'a') + "\n");
    {
        Play_Run run;
        eng::Random::Global().Seed(seed);
        EXPECT_TRUE(run.UntilReady());
        testing_support::CutTwoTrees(run);  // pickups placed at random
        LiveSeconds(run.driver, 32);        // the first backup is written at 30 s
        run.driver.Pause();
        run.driver.Frames(1);
        run.driver.clock().AdvanceSeconds(2 * 3600);
        run.driver.Resume();
        LiveSeconds(run.driver, 8);
        run.driver.Quit();
        run.driver.Frames(1);
    }
    Files_Left left;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = "/" + e.path().filename().string();
        left.files[name] = folder.files().ReadText(name).value_or("");
    }
    for (const std::string& key : folder.prefs().Keys())
        left.prefs.push_back(key + "=" + folder.prefs().GetString(key) + "|" +
                             std::to_string(folder.prefs().GetFloat(key)) + "|" +
                             std::to_string(folder.prefs().GetInt(key)));
    return left;
}

TEST(DeterminismTest, TwoRunsOfTheSameScenarioLeaveTheSameFilesByteForByte) {
    const Files_Left first = PlayScenario();
    // The second run with the heap laid out otherwise, so an order that follows addresses shows.
    std::vector<std::unique_ptr<char[]>> shift;
    for (int i = 1; i <= 257; ++i) shift.push_back(std::make_unique<char[]>(static_cast<std::size_t>(i * 24)));
    const Files_Left second = PlayScenario();

    ASSERT_TRUE(first.files.count(game::Save::kSaveFile));
    ASSERT_TRUE(first.files.count(game::Save::kBackupFile));
    ASSERT_TRUE(second.files.count(game::Save::kSaveFile));
    for (const std::string& d :
         testing_support::Differences(testing_support::Flatten(first.save()), testing_support::Flatten(second.save())))
        ADD_FAILURE() << "save differs at " << d;
    EXPECT_EQ(first.files, second.files);
    EXPECT_EQ(first.prefs, second.prefs);
    // The seed is what the runs share: another one draws other offers of the day.
    EXPECT_NE(PlayScenario(kSeed + 1).save(), first.save());
}

}  // namespace
