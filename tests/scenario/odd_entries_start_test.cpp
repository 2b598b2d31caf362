// The command-line game started on a data folder where something other than a plain file stands
// at a name the game reads or writes: a folder, a FIFO, a link planted at a temporary name. The
// start neither dies nor hangs; what it reads as damaged goes aside, every save lands in the
// folder as a plain file, and no write goes through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

enum class Plant { Folder, Fifo, DanglingLink };

struct Odd_Entry {
    const char* name;   // case name
    const char* entry;  // what stands in the data folder under that name
    Plant plant;
    bool keptAside;  // a file the game keeps goes aside as NAME.damaged-...
};

class OddEntries : public ::testing::Test {
protected:
    OddEntries() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("village_odd_" + std::to_string(rd()) + std::to_string(rd()));
        outside_ = dir_.string() + "_outside";
        fs::create_directories(dir_);
        fs::create_directories(outside_);
    }
    ~OddEntries() override {
        fs::remove_all(dir_);
        fs::remove_all(outside_);
    }
    // A hang would keep the run for ever: the time limit turns it into a failed run.
    int Run(const std::string& flags) {
        const std::string cmd = "timeout 120 " + std::string(VILLAGE_BINARY) + " --headless --data-dir " +
                                dir_.string() + " " + flags + " > " + (outside_ / "out.txt").string() +
                                " 2>&1";
        return std::system(cmd.c_str());
    }
    void PlantEntry(const Odd_Entry& e) {
        const fs::path at = dir_ / e.entry;
        switch (e.plant) {
            case Plant::Folder:
                fs::create_directories(at / "inside");
                break;
            case Plant::Fifo:
                ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
                break;
            case Plant::DanglingLink:
                fs::create_symlink(outside_ / "target", at);
                break;
        }
    }
    std::string Output() {
        std::ifstream in(outside_ / "out.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool AsideExists(const std::string& entry) {
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind(entry + ".damaged-", 0) == 0) return true;
        return false;
    }
    fs::path dir_, outside_;
};

class OddEntriesStart : public OddEntries, public ::testing::WithParamInterface<Odd_Entry> {};

TEST_P(OddEntriesStart, TheGameStartsPlaysAndSavesPlainFilesInTheFolder) {
    const Odd_Entry& e = GetParam();
    ASSERT_EQ(Run("--simulate 35 --auto-order"), 0) << Output();  // a first run leaves both saves
    if (fs::exists(fs::symlink_status(dir_ / e.entry))) fs::remove(dir_ / e.entry);
    PlantEntry(e);

    ASSERT_EQ(Run("--simulate 35 --auto-order"), 0) << Output();
    for (const char* save : {"vlm", "vlm_bk"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / save))) << save;
        std::ifstream in(dir_ / save);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text.front(), '{') << save;
    }
    EXPECT_EQ(AsideExists(e.entry), e.keptAside);
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside_ / "target"))) << "a write went through the link";
    EXPECT_EQ(Output().find("bad_alloc"), std::string::npos);
}

const Odd_Entry kEntries[] = {
    {"folder_save", "vlm", Plant::Folder, true},
    {"folder_backup", "vlm_bk", Plant::Folder, true},
    {"folder_prefs", "prefs.json", Plant::Folder, true},
    {"folder_timed_events", "TimeEvents", Plant::Folder, true},
    {"folder_install_id", "install_id", Plant::Folder, true},
    {"folder_report_settings", "report_settings.json", Plant::Folder, false},
    {"fifo_backup", "vlm_bk", Plant::Fifo, true},
    {"fifo_prefs", "prefs.json", Plant::Fifo, true},
    {"link_at_save_temporary", "vlm.tmp", Plant::DanglingLink, false},
    {"link_at_backup_temporary", "vlm_bk.tmp", Plant::DanglingLink, false},
    {"link_at_prefs_temporary", "prefs.json.tmp", Plant::DanglingLink, false},
    {"link_at_timed_events_temporary", "TimeEvents.tmp", Plant::DanglingLink, false},
    {"folder_at_save_temporary", "vlm.tmp", Plant::Folder, false},
};
INSTANTIATE_TEST_SUITE_P(Entries, OddEntriesStart, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// The event files are appended, not replaced: a link or a FIFO in their place is refused, its
// events dropped with one line on standard error, and the game plays on and saves.
TEST_F(OddEntries, AnEventFileThatIsALinkOrAFifoIsRefusedAndTheGamePlaysOn) {
    ASSERT_EQ(Run("--simulate 5 --auto-order"), 0) << Output();
    const struct {
        const char* entry;
        Plant plant;
    } plants[] = {{"analytics_events.jsonl", Plant::DanglingLink}, {"social_events.jsonl", Plant::Fifo}};
    for (const auto& p : plants) {
        fs::remove(dir_ / p.entry);
        PlantEntry({p.entry, p.entry, p.plant, false});
    }
    ASSERT_EQ(Run("--simulate 35 --auto-order"), 0) << Output();
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside_ / "target")));
    const std::string out = Output();
    for (const auto& p : plants) {
        const std::string said = std::string(p.entry) + " is refused";
        const std::size_t first = out.find(said);
        EXPECT_NE(first, std::string::npos) << p.entry;
        EXPECT_EQ(out.find(said, first + 1), std::string::npos) << p.entry << " said more than once";
    }
    EXPECT_TRUE(fs::is_regular_file(dir_ / "vlm"));
}

}  // namespace
