// A save that cannot be written, in play: the player sees why on the toast, the old file stays
// whole, and the next save point tries the normal file again. The full disk is a real one: a
// child process may grow no file past a few kilobytes (RLIMIT_FSIZE), with SIGXFSZ ignored so
// that the write fails with EFBIG as on a disk that can take no more.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

constexpr rlim_t kFullDiskBytes = 4096;  // below any save, above the preferences

// The text on the play scene's toast while it shows, else "".
std::string ToastShowing(eng::World& world) {
    game::Not_Enough_Cost* toast = game::Not_Enough_Cost::Of(world);
    if (!toast || !toast->objPopUp || !toast->objPopUp->activeInHierarchy() || !toast->txtDescription) return "";
    return toast->txtDescription->text;
}

// A first run that leaves a save, as a player's earlier session would.
std::string FirstRun(testing_support::TempDataFolder& folder) {
    {
        Play_Run run;
        EXPECT_TRUE(run.UntilReady());
        run.driver.Quit();
        run.driver.Frames(1);
    }
    return folder.files().ReadText(game::Save::kSaveFile).value_or("");
}

int Count(const testing_support::LogCapture& log, const std::string& part) {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                          [&](const std::string& l) { return l.find(part) != l.npos; }));
}

TEST(FailedSave, TheToastOfThePlaySceneSaysWhyAndTheOldFileIsKept) {
    testing_support::TempDataFolder folder;
    const std::string kept = FirstRun(folder);
    ASSERT_FALSE(kept.empty());
    testing_support::LogCapture log;
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    EXPECT_EQ(ToastShowing(run.world()), "");
    folder.files().SetBeforeRename([](std::string_view) { return false; });
    run.driver.Pause();  // leaving the app saves
    run.driver.Frames(1);
    EXPECT_EQ(ToastShowing(run.world()), "Progress could not be saved: interrupted before the rename");
    EXPECT_EQ(folder.files().ReadText(game::Save::kSaveFile), kept);
    run.driver.Resume();
    run.driver.Seconds(2);  // the toast's 1.5 s
    EXPECT_EQ(ToastShowing(run.world()), "");
}

// Checks in the child process: each failure is named on standard error and counted in the exit
// status.
struct Child_Checks {
    int failed = 0;
    void operator()(bool ok, const char* what) {
        if (ok) return;
        std::fprintf(stderr, "check failed: %s\n", what);
        ++failed;
    }
};

TEST(FailedSave, AFullDiskInPlayIsShownTriedAgainAtTheNextSavePointAndWrittenOnceThereIsRoom) {
    testing_support::TempDataFolder folder;
    const std::string kept = FirstRun(folder);
    ASSERT_GT(kept.size(), kFullDiskBytes);
    EXPECT_EXIT(
        {
            Child_Checks check;
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            const rlim_t room = limit.rlim_cur;
            limit.rlim_cur = kFullDiskBytes;
            check(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "the file size limit is set");
            testing_support::LogCapture log;
            Play_Run run;
            check(run.UntilReady(), "the world is ready");
            run.driver.Pause();
            run.driver.Frames(1);
            check(ToastShowing(run.world()) == "Progress could not be saved: File too large", "the toast says the disk is full");
            check(folder.files().ReadText(game::Save::kSaveFile) == kept, "the old save is kept");
            check(!folder.files().Exists("/vlm.tmp"), "no temporary file is left");
            const std::string failedMain = "Progress could not be saved: File too large (" +
                                           folder.files().PathOf(game::Save::kSaveFile) + ";";
            check(Count(log, failedMain) == 1, "the failed save is reported once");
            run.driver.Resume();
            run.driver.Seconds(31);  // the backup timer's first save point
            check(Count(log, failedMain) == 2, "the backup's save point tries the normal file again");
            check(folder.files().ReadText(game::Save::kSaveFile) == kept, "the old save is still kept");

            limit.rlim_cur = room;
            check(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "the file size limit is lifted");
            run.driver.Seconds(31);  // the next save point
            check(run.save().mainSaveError.empty(), "the normal file is written once there is room");
            check(folder.files().ReadText(game::Save::kSaveFile) != kept, "the save holds the new progress");
            check(Count(log, failedMain) == 2, "nothing more failed");
            std::fflush(stderr);
            ::_exit(check.failed);  // no leak check or teardown in the child
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
