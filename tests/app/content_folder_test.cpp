// Where the game finds its content: the flag, then beside the executable, then the installed
// data folder; a folder without design/ is not taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/content_folder.h"
#include "app/options.h"
#include "support/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;

class ContentFolder : public ::testing::Test {
protected:
    testing_support::TempDataFolder temp;
    fs::path root{temp.path()};
    // An install: root/bin holds the executable, root/share/village/content the content.
    fs::path bin = root / "bin";
    fs::path installed = root / "share" / "village" / "content";
    void SetUp() override { fs::create_directories(bin); }
    static void MakeContent(const fs::path& dir) { fs::create_directories(dir / "design"); }
};

TEST_F(ContentFolder, FlagThenBesideTheExecutableThenTheInstalledFolder) {
    EXPECT_NE(app::FindContentFolder("", bin.string()).error.find("--content DIR"), std::string::npos);
    MakeContent(installed);
    EXPECT_EQ(app::FindContentFolder("", bin.string()).folder, installed.lexically_normal().string());
    MakeContent(bin / "content");
    EXPECT_EQ(app::FindContentFolder("", bin.string()).folder, (bin / "content").string());
    MakeContent(root / "mine");
    const app::Content_Folder_Result given = app::FindContentFolder((root / "mine").string(), bin.string());
    EXPECT_EQ(given.folder, (root / "mine").string());
    EXPECT_EQ(given.error, "");
}

TEST_F(ContentFolder, AFolderWithoutDesignIsRefusedAndNamed) {
    MakeContent(bin / "content");
    fs::create_directories(root / "empty");
    const app::Content_Folder_Result r = app::FindContentFolder((root / "empty").string(), bin.string());
    EXPECT_EQ(r.folder, "");  // no falling back past a folder the player named
    EXPECT_NE(r.error.find((root / "empty").string()), std::string::npos) << r.error;
    fs::remove_all(bin / "content");
    fs::create_directories(bin / "content");  // beside it, but not content
    EXPECT_EQ(app::FindContentFolder("", bin.string()).folder, "");
    EXPECT_EQ(app::FindContentFolder("", "").folder, "");
}

TEST(ContentFlag, TakesAFolder) {
    EXPECT_EQ(app::ParseOptions({"--content", "/opt/c"}).options.contentDir, "/opt/c");
    EXPECT_NE(app::ParseOptions({"--content", ""}).error.find("--content needs a folder"), std::string::npos);
    EXPECT_NE(app::ParseOptions({"--content"}).error.find("--content"), std::string::npos);
    EXPECT_NE(app::UsageText().find("--content DIR"), std::string::npos);
}

}  // namespace
