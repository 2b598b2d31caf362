#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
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

// Reads of what is not a regular file fail at once, as a damaged file's would, and allocate
// nothing for it: a folder answers a huge size to a seek, a FIFO would block the open for ever,
// a device never ends.
TEST(Files, ReadsRefuseFoldersFifosAndDevicesWithoutBlocking) {
    TempDataFolder tmp;
    std::filesystem::create_directories(tmp.path() + "/folder/inside");
    ASSERT_EQ(::mkfifo((tmp.path() + "/fifo").c_str(), 0644), 0);
    std::vector<std::string> said;
    Log::SetSink([&](LogLevel, const std::string& line) { said.push_back(line); });
    const struct {
        Files files;
        const char* name;
    } cases[] = {{Files(tmp.path()), "/folder"}, {Files(tmp.path()), "/fifo"}, {Files("/dev"), "/zero"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        said.clear();
        EXPECT_FALSE(c.files.ReadText(c.name));
        EXPECT_FALSE(c.files.ReadBytes(c.name));
        EXPECT_FALSE(c.files.MapBytes(c.name));
        EXPECT_TRUE(c.files.Exists(c.name));  // present: the caller takes it as damaged
        ASSERT_EQ(said.size(), 3u);
        EXPECT_NE(said[0].find("not a regular file"), std::string::npos) << said[0];
    }
    said.clear();
    EXPECT_FALSE(tmp.files().ReadText("/missing"));  // missing is no error
    EXPECT_FALSE(tmp.files().MapBytes("/missing"));
    EXPECT_TRUE(said.empty());
    Log::SetSink(nullptr);
}

// Mapped bytes are the file's bytes; a write into them stays in the process, and a write of the
// file (a new one renamed over it) leaves them as they were. An empty file maps as no bytes.
TEST(Files, MappedBytesAreTheFilesAndOutliveAWriteOverIt) {
    TempDataFolder tmp;
    Files& f = tmp.files();
    std::vector<std::uint8_t> bytes(10000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(f.WriteBytes("/tiles", bytes));
    std::optional<MappedBytes> mapped = f.MapBytes("/tiles");
    ASSERT_TRUE(mapped);
    ASSERT_TRUE(std::equal(mapped->bytes().begin(), mapped->bytes().end(), bytes.begin(), bytes.end()));
    mapped->data()[0] = 99;
    EXPECT_EQ(*f.ReadBytes("/tiles"), bytes);
    ASSERT_TRUE(f.WriteBytes("/tiles", std::vector<std::uint8_t>(3, 1)));
    EXPECT_EQ(mapped->size(), bytes.size());
    EXPECT_EQ(mapped->data()[1], bytes[1]);
    MappedBytes moved = std::move(*mapped);
    EXPECT_TRUE(mapped->empty());
    EXPECT_EQ(moved.data()[bytes.size() - 1], bytes.back());
    moved.clear();
    EXPECT_TRUE(moved.empty());
    ASSERT_TRUE(f.WriteBytes("/empty", {}));
    std::optional<MappedBytes> none = f.MapBytes("/empty");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// Whatever was planted at a write's temporary name (a link to a file outside, a dangling link, a
// folder, a FIFO) is cleared, never written through, and the file lands in the folder as a plain
// file.
TEST(Files, AWriteNeverFollowsWhatStandsAtItsTemporaryName) {
    TempDataFolder tmp;
    const std::string outside = tmp.path() + "_outside";
    std::filesystem::create_directories(outside);
    { std::ofstream(outside + "/kept") << "the player's own file"; }
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"link to a file", [&](const std::string& at) { fs::create_symlink(outside + "/kept", at); }},
        {"dangling link", [&](const std::string& at) { fs::create_symlink(outside + "/made", at); }},
        {"folder", [](const std::string& at) { fs::create_directories(at + "/inside"); }},
        {"fifo", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    };
    Log::SetSink([](LogLevel, const std::string&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant(tmp.path() + "/vlm.tmp");
        ASSERT_TRUE(tmp.files().WriteText("/vlm", c.name));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tmp.path() + "/vlm")));
        EXPECT_EQ(*tmp.files().ReadText("/vlm"), c.name);
        EXPECT_FALSE(fs::exists(fs::symlink_status(tmp.path() + "/vlm.tmp")));
    }
    Log::SetSink(nullptr);
    EXPECT_EQ(*Files(outside).ReadText("/kept"), "the player's own file");
    EXPECT_FALSE(fs::exists(outside + "/made"));
    fs::remove_all(outside);
}

// Appends go to a plain file only (made when missing), which tells whether a kill cut its last
// line short.
TEST(Files, OpenAppendTellsOfACutLineAndRefusesLinksAndFifos) {
    TempDataFolder tmp;
    Files& f = tmp.files();
    ASSERT_TRUE(f.WriteText("/events", "{\"n\":1}\n{\"n\":"));
    std::int64_t size = 0;
    bool endsLine = true;
    int fd = f.OpenAppend("/events", size, endsLine);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(size, 13);
    EXPECT_FALSE(endsLine);
    ASSERT_TRUE(f.AppendTo(fd, "\n{\"n\":3}\n", size));
    Files::Close(fd);
    EXPECT_EQ(*f.ReadText("/events"), "{\"n\":1}\n{\"n\":\n{\"n\":3}\n");
    fd = f.OpenAppend("/new", size, endsLine);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(endsLine);
    Files::Close(fd);

    std::filesystem::create_symlink(tmp.path() + "/events", tmp.path() + "/link");
    ASSERT_EQ(::mkfifo((tmp.path() + "/fifo").c_str(), 0644), 0);
    for (const char* name : {"/link", "/fifo"}) {
        EXPECT_FALSE(f.RegularSize(name)) << name;
        EXPECT_LT(f.OpenAppend(name, size, endsLine), 0) << name;
    }
    EXPECT_EQ(f.RegularSize("/events"), 22);  // nothing went through the link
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

// A text written in pieces lands whole; a piece refused, or a maker that gives up after its last
// piece, fails the write and leaves the old file and no temporary behind.
TEST(Files, TextWrittenInPiecesLandsWholeOrNotAtAll) {
    TempDataFolder tmp;
    Files& f = tmp.files();
    const std::vector<std::string> pieces = {"new ", std::string(100000, 's'), "ave\n"};
    const auto maker = [&](int refusedAt, bool endsWell) {
        return [&, refusedAt, endsWell](const Files::PutText& put) {
            for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
                if (i == refusedAt || !put(pieces[static_cast<std::size_t>(i)])) return false;
            return endsWell;
        };
    };
    ASSERT_TRUE(f.WriteText("/vlm", "old save\n"));
    Log::SetSink([](LogLevel, const std::string&) {});
    EXPECT_FALSE(f.WriteTextPieces("/vlm", maker(1, true)));
    EXPECT_FALSE(f.WriteTextPieces("/vlm", maker(-1, false)));
    Log::SetSink(nullptr);
    EXPECT_EQ(*f.ReadText("/vlm"), "old save\n");
    EXPECT_FALSE(f.Exists("/vlm.tmp"));

    ASSERT_TRUE(f.WriteTextPieces("/vlm", maker(-1, true)));
    EXPECT_EQ(*f.ReadText("/vlm"), pieces[0] + pieces[1] + pieces[2]);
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
    // Links, dangling or not, and FIFOs at a temporary name go too: a write must not meet them.
    std::filesystem::create_symlink(tmp.path() + "/elsewhere", tmp.path() + "/TimeEvents.tmp");
    std::filesystem::create_symlink(tmp.path() + "/vlm", tmp.path() + "/install_id.tmp");
    ASSERT_EQ(::mkfifo((tmp.path() + "/report_settings.json.tmp").c_str(), 0644), 0);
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
