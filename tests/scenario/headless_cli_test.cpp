// The command-line game: a first run leaves a backup and a save, a second run a day later sees a
// day away.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/platform/json.h"
#include "game/foundation/save.h"

namespace fs = std::filesystem;

namespace {

class HeadlessCli : public ::testing::Test {
protected:
    HeadlessCli() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("village_cli_" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    ~HeadlessCli() override { fs::remove_all(dir_); }
    int Run(const std::string& flags) {
        const std::string cmd = std::string(VILLAGE_BINARY) + " --headless --data-dir " + dir_.string() +
                                " " + flags + " > " + (dir_ / "out.txt").string() + " 2>&1";
        return std::system(cmd.c_str());
    }
    eng::Json Read(const std::string& file) {
        std::ifstream in(dir_ / file);
        std::stringstream text;
        text << in.rdbuf();
        return eng::Json::parse(text.str(), nullptr, false);
    }
    fs::path dir_;
};

TEST_F(HeadlessCli, FirstRunSavesAndASecondRunADayLaterSeesADayAway) {
    ASSERT_EQ(Run("--simulate 40 --auto-order"), 0);  // the automatic player skips the intro
    ASSERT_TRUE(fs::exists(dir_ / "vlm_bk"));
    eng::Json first = Read("vlm");
    ASSERT_TRUE(first.is_object());
    std::vector<std::string> keys, expected;
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    eng::Json shipped = eng::Json::parse(eng::json::Write(game::Save::Shipped()));
    for (auto it = shipped.begin(); it != shipped.end(); ++it) expected.push_back(it.key());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(first["datas"][0]["lastEnabledZone"], 3);

    ASSERT_EQ(Run("--simulate 2 --clock-offset 86400"), 0);
    eng::Json second = Read("vlm");
    const eng::Json& away = second["save_Time_Inventory"];
    EXPECT_GE(away["totalSecondPassed"].get<int>(), 86400);
    EXPECT_LT(away["totalSecondPassed"].get<int>(), 86400 + 60);
    EXPECT_EQ(away["totalDayPassed"], 1);
    EXPECT_EQ(second["loginCount"], 2);
}

// A data folder the game may not write into: every save says so on standard error, the old save
// stays whole and the run ends in failure. As root, the run drops to a user without write rights.
TEST_F(HeadlessCli, ASaveThatCannotBeWrittenIsReportedAndFailsTheRun) {
    ASSERT_EQ(Run("--simulate 2"), 0);
    const eng::Json before = Read("vlm");
    ASSERT_TRUE(before.is_object());
    const fs::path out = dir_ / "out";
    fs::create_directories(out);  // the report goes where the game can write
    std::string prefix;
    if (::geteuid() == 0) {
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        fs::permissions(out, fs::perms::all);
    } else {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string cmd = prefix + VILLAGE_BINARY + " --headless --data-dir " + dir_.string() + " --simulate 35 > " +
                            (out / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    fs::permissions(dir_, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(out / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Progress could not be saved: Permission denied"), std::string::npos) << text.str();
    EXPECT_EQ(Read("vlm"), before);
    EXPECT_FALSE(fs::exists(dir_ / "vlm.tmp"));
}

// A full disk: the run may grow no file past 4 KB (RLIMIT_FSIZE, so each write fails with
// EFBIG, whether the caller ignores SIGXFSZ or leaves it to end the process, as `ulimit -f` does).
// Every save says so, the old save stays whole, no temporary file is left and the run fails.
TEST_F(HeadlessCli, AFullDiskIsReportedKeepsTheOldSaveAndFailsTheRun) {
    ASSERT_EQ(Run("--simulate 2"), 0);
    const eng::Json before = Read("vlm");
    ASSERT_TRUE(before.is_object());
    for (bool callerIgnoresTheSignal : {true, false}) {
        SCOPED_TRACE(callerIgnoresTheSignal ? "SIGXFSZ ignored" : "SIGXFSZ as it comes");
        // The report comes back through a pipe, which no file size limit touches.
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(pipeEnds[1], 1);
            ::dup2(pipeEnds[1], 2);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            std::signal(SIGXFSZ, callerIgnoresTheSignal ? SIG_IGN : SIG_DFL);  // kept across exec
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::execl(VILLAGE_BINARY, VILLAGE_BINARY, "--headless", "--data-dir", dir_.c_str(), "--simulate", "35",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        std::string report;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        // The backup timer's save point at 30 s, then the save on leaving.
        EXPECT_NE(report.find("error: Progress could not be saved: File too large (" + (dir_ / "vlm_bk").string()),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("error: Progress could not be saved: File too large (" + (dir_ / "vlm").string() + ";"),
                  std::string::npos)
            << report;
        EXPECT_EQ(Read("vlm"), before);
        EXPECT_FALSE(fs::exists(dir_ / "vlm_bk"));
        EXPECT_FALSE(fs::exists(dir_ / "vlm.tmp"));
        EXPECT_FALSE(fs::exists(dir_ / "vlm_bk.tmp"));
    }
}

// Values past what the run can count are refused, not wrapped.
TEST_F(HeadlessCli, FlagsPastTheirBoundsAreRefused) {
    for (const char* flags : {"--simulate 1.6e17", "--simulate 31536001", "--clock-offset 9.3e9", "--clock-offset -1e10",
                              "--frames 1892160001", "--frames 9223372036854775807"}) {
        SCOPED_TRACE(flags);
        const int status = Run(flags);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_FALSE(fs::exists(dir_ / "vlm"));
    }
}

// The content folder named on the command line is the one played from; one without design data is
// refused before anything is read or saved.
TEST_F(HeadlessCli, TheContentFlagNamesTheFolderPlayedFrom) {
    fs::create_directories(dir_ / "nothing");
    const int status = Run("--frames 1 --content " + (dir_ / "nothing").string());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(dir_ / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("is not a content folder"), std::string::npos) << text.str();
    EXPECT_FALSE(fs::exists(dir_ / "vlm"));
    EXPECT_EQ(Run("--frames 1 --content " + std::string(VILLAGE_CONTENT_DIR)), 0);
}

TEST_F(HeadlessCli, ABadClockOffsetIsRefused) {
    EXPECT_NE(Run("--clock-offset soon"), 0);
    std::ifstream in(dir_ / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("--clock-offset needs a number of seconds"), std::string::npos);
}

}  // namespace
