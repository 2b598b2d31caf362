// Saved in the middle of a run, reloaded into a new world and scene, and played on: the save at
// the end matches the one of the same run played without the break.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/live_frames.h"
#include "support/log_capture.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::LiveSeconds;
using testing_support::Play_Run;

constexpr double kBefore = 65, kAfter = 40;

std::string Uninterrupted() {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    {
        Play_Run run;
        EXPECT_TRUE(run.UntilReady());
        LiveSeconds(run.driver, kBefore);
        LiveSeconds(run.driver, kAfter);
        run.driver.Quit();
        run.driver.Frames(1);
    }
    return folder.files().ReadText(game::Save::kSaveFile).value_or("");
}

enum class Break { Quit, PausedThenKilled };

std::string Reloaded(Break how) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    eng::SysTime leftAt;
    {
        Play_Run run;
        EXPECT_TRUE(run.UntilReady());
        LiveSeconds(run.driver, kBefore);
        if (how == Break::Quit) run.driver.Quit();
        else run.driver.Pause();
        run.driver.Frames(1);
        leftAt = run.driver.clock().UtcNow();
    }
    {
        Play_Run run(leftAt);
        EXPECT_TRUE(run.UntilReady());
        LiveSeconds(run.driver, kAfter);
        run.driver.Quit();
        run.driver.Frames(1);
    }
    return folder.files().ReadText(game::Save::kSaveFile).value_or("");
}

// Compared: every record of the save but its time stamps (the start of play moves to the
// restart) and the login count (the restart is one more login).
bool StartUpMarks(const std::string& path) {
    return path.rfind("/save_Time_Inventory/dt", 0) == 0 || path == "/loginCount";
}

TEST(RoundTripTest, AReloadInTheMiddleOfARunEndsWithTheSaveOfTheRunWithoutIt) {
    const testing_support::SaveRecords straight = testing_support::Flatten(Uninterrupted());
    ASSERT_FALSE(straight.empty());
    for (Break how : {Break::Quit, Break::PausedThenKilled}) {
        const testing_support::SaveRecords reloaded = testing_support::Flatten(Reloaded(how));
        ASSERT_FALSE(reloaded.empty());
        for (const std::string& d : testing_support::Differences(straight, reloaded, StartUpMarks))
            ADD_FAILURE() << (how == Break::Quit ? "quit" : "killed") << ": " << d;
        EXPECT_EQ(std::stoi(reloaded.at("/loginCount")), std::stoi(straight.at("/loginCount")) + 1);
    }
}

}  // namespace
