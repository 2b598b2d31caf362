#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "support/temp_data_folder.h"

using namespace eng;
using testing_support::TempDataFolder;

namespace {

TEST(Files, ReadWriteDeleteRenameInTheDataFolder) {
    TempDataFolder tmp;
    Files& f = tmp.files();
    EXPECT_EQ(f.PathOf("/vlm"), tmp.path() + "/vlm");
    EXPECT_FALSE(f.Exists("/vlm"));
    EXPECT_FALSE(f.ReadText("/vlm"));
    ASSERT_TRUE(f.WriteText("/vlm", "hello\n"));
    EXPECT_EQ(*f.ReadText("/vlm"), "hello\n");
    std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(f.WriteBytes("tile.png", bytes));
    EXPECT_EQ(*f.ReadBytes("tile.png"), bytes);
    ASSERT_TRUE(f.Rename("/vlm", "/vlm_old"));
    EXPECT_FALSE(f.Exists("/vlm"));
    EXPECT_TRUE(f.Delete("/vlm_old"));
    EXPECT_TRUE(f.Delete("/vlm_old"));  // already gone
    EXPECT_FALSE(f.Exists("/vlm_old"));
}

TEST(Files, InterruptedWriteLeavesTheOldFileWholeAndIsReported) {
    TempDataFolder tmp;
    Files& f = tmp.files();
    ASSERT_TRUE(f.WriteText("/vlm", "old save\n"));
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, const std::string& s) {
        if (l == LogLevel::Error) errors.push_back(s);
    });
    bool temporaryWasWhole = false;
    f.SetBeforeRename([&](std::string_view name) {
        std::ifstream in(f.PathOf(name) + ".tmp");
        std::string content((std::istreambuf_iterator<char>(in)), {});
        temporaryWasWhole = content == "new save that never lands\n";
        return false;
    });
    EXPECT_FALSE(f.WriteText("/vlm", "new save that never lands\n"));
    Log::SetSink(nullptr);
    EXPECT_TRUE(temporaryWasWhole);
    EXPECT_EQ(*f.ReadText("/vlm"), "old save\n");
    EXPECT_FALSE(f.Exists("/vlm.tmp"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the old file is kept"), std::string::npos);

    f.SetBeforeRename(nullptr);
    EXPECT_TRUE(f.WriteText("/vlm", "new save\n"));
    EXPECT_EQ(*f.ReadText("/vlm"), "new save\n");
}

TEST(Files, WriteIntoAMissingFolderFailsWithALogLine) {
    Files f("/nonexistent_village_folder/deeper");
    Log::SetSink([](LogLevel, const std::string&) {});
    EXPECT_FALSE(f.WriteText("/vlm", "x"));
    Log::SetSink(nullptr);
}

TEST(Prefs, RoundTripThroughTheFileAndKindsStayApart) {
    TempDataFolder tmp;
    {
        auto p = Prefs::OpenFile(tmp.filesPtr(), "/prefs.json");
        p->SetInt("is_save_file_had", 1);
        p->SetFloat("PlayingTime", 12.5f);
        p->SetFloat("whole", 3.0f);
        p->SetString("ember_hold_workers0", "{\"datas\":[]}");
        p->SetInt("gone", 5);
        p->DeleteKey("gone");
        ASSERT_TRUE(p->Flush());
    }
    auto p = Prefs::OpenFile(tmp.filesPtr(), "/prefs.json");
    EXPECT_EQ(p->GetInt("is_save_file_had"), 1);
    EXPECT_FLOAT_EQ(p->GetFloat("PlayingTime"), 12.5f);
    EXPECT_FLOAT_EQ(p->GetFloat("whole"), 3.0f);
    EXPECT_EQ(p->GetString("ember_hold_workers0"), "{\"datas\":[]}");
    EXPECT_FALSE(p->HasKey("gone"));
    EXPECT_EQ(p->GetInt("PlayingTime", -1), -1);  // a float is not an int
    EXPECT_EQ(p->GetString("is_save_file_had", "none"), "none");
    p->DeleteAll();
    EXPECT_FALSE(p->HasKey("is_save_file_had"));
}

// Damaged again and again (cut short, nested past the reader's bound, no object): each start
// keeps its damaged copy under a name of its own, and the preferences start empty and write back.
TEST(Prefs, DamagedFileStartsEmptyAndIsKeptAside) {
    TempDataFolder tmp;
    std::vector<std::string> damaged = {"{\"a\":", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
                                        "[1]"};
    Log::SetSink([](LogLevel, const std::string&) {});
    for (const std::string& text : damaged) {
        ASSERT_TRUE(tmp.files().WriteText("/prefs.json", text));
        auto p = Prefs::OpenFile(tmp.filesPtr(), "/prefs.json");
        EXPECT_FALSE(p->HasKey("a"));
        p->SetInt("a", 1);
        EXPECT_TRUE(p->Flush());
    }
    Log::SetSink(nullptr);
    std::sort(damaged.begin(), damaged.end());
    EXPECT_EQ(tmp.TextsStartingWith("prefs.json.damaged-"), damaged);
}

TEST(DataFolder, InitCreatesTheFolderAndInstallsFilesAndPrefs) {
    TempDataFolder tmp;
    std::string dir = tmp.path() + "/nested/data";
    EXPECT_EQ(DataFolder::Init(dir), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(DataFolder::Path(), dir);
    EXPECT_EQ(Files::Current().folder(), dir);
    Prefs::Current().SetInt("x", 1);
    EXPECT_TRUE(Prefs::Current().Flush());
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.json"));

    ASSERT_TRUE(tmp.files().WriteText("/plainfile", "x"));
    Log::SetSink([](LogLevel, const std::string&) {});
    EXPECT_NE(DataFolder::Init(tmp.path() + "/plainfile"), "");
    Log::SetSink(nullptr);
}

// A kill between a write's temporary file and its rename leaves NAME.tmp; the next start removes
// it and nothing else.
TEST(DataFolder, InitRemovesTheTemporaryFilesOfWritesCutShort) {
    TempDataFolder tmp;
    for (const char* name : {"/vlm.tmp", "/vlm_bk.tmp", "/prefs.json.tmp", "/vlm", "/notes.tmp.txt"})
        ASSERT_TRUE(tmp.files().WriteText(name, "x"));
    std::filesystem::create_directory(tmp.path() + "/kept.tmp");  // not a file the game wrote
    Log::SetSink([](LogLevel, const std::string&) {});
    EXPECT_EQ(DataFolder::Init(tmp.path()), "");
    Log::SetSink(nullptr);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kept.tmp", "notes.tmp.txt", "vlm"}));
}

TEST(DataFolder, HeadlessDefaultFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg_here", 1);
    EXPECT_EQ(DataFolder::HeadlessDefault(), "/tmp/xdg_here/village");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(BuildInfo::IsDevelopmentBuild(),
#ifdef VILLAGE_DEBUG_BUILD
              true
#else
              false
#endif
    );
}

}  // namespace
