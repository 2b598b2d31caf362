// The design import over the shipped sheets and over damaged copies of them.
#include "game/tools/design_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/platform/sheet_feed.h"
#include "game/foundation/debugger.h"
#include "game/foundation/design_data.h"
#include "game/tools/design_sheet_export.h"
#include "game/tools/gdd/api.h"
#include "game/tools/sheet_sync.h"
#include "game/tools/sheet_sync_progress_bar.h"
#include "support/driver.h"

namespace {

namespace fs = std::filesystem;
using game::Design_Import;
using game::Design_Set;

// Both folders hold the real shipped content, so treat them as read-only. Cases that damage or
// write files work on the temporary copies that DamagedSheets makes.
const std::string kDesign = std::string(VILLAGE_CONTENT_DIR) + "/design";
const std::string kSheets = std::string(VILLAGE_CONTENT_DIR) + "/sheets";

// Binary mode keeps line ends as they are on disk, which the byte-for-byte comparisons depend on.
// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// and not as an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the new text is on disk, in place
// of the old, when the call returns.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Each call loads a fresh set, so a test may edit what it gets. A failed load is recorded with
// EXPECT, because ASSERT cannot be used in a function that returns a value, and the set is still
// returned.
Design_Set Shipped() {
    Design_Set set;
    std::string error;
    EXPECT_TRUE(Design_Set::Load(kDesign, set, error)) << error;
    return set;
}

TEST(DesignImport, ShippedSheetsRebuildTheShippedAssetsByteForByte) {
    const eng::FolderSheetFeed feed(kSheets + "/draum");
    ASSERT_TRUE(feed.error().empty()) << feed.error();
    auto outcome = Design_Import::Stage(Shipped(), Wrenlow::Gdd::API::ReadAll(feed), nullptr);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    // The loop below checks just the texts that are there, so without this count an import that
    // staged too few files would pass.
    ASSERT_EQ(outcome.texts.size(), 5u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole files; the message
    // names the file that drifted.
    for (const auto& [name, text] : outcome.texts) EXPECT_TRUE(text == ReadFile(kDesign + "/" + name)) << name << " drifted";
}

// No sheet holds the deck: an import always lays down the seven steps, numbered 1 to 7, one of
// each with 1 to 5 targets, whatever the assets held before (tuned counts, a skipped panel).
TEST(DesignImport, TheDeckIsTheSevenFixedStepsWhateverTheAssetsHeld) {
    Design_Set edited = Shipped();
    // Every field checked below is first moved off its fixed value: steps 1 to 7 become 0 to 6,
    // and the limit for three workers goes from 3 to 7. A step carried over from the old assets
    // would therefore show.
    for (auto& s : edited.game_Database.deck_Data.datas.steps) {
        s.step -= 1;
        s.quantity = 9;
        s.resourcesMaxFor3Workers = 7;
        s.isPanelSkip = true;
    }
    const eng::FolderSheetFeed feed(kSheets + "/draum");
    auto outcome = Design_Import::Stage(edited, Wrenlow::Gdd::API::ReadAll(feed), nullptr);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    // The steps are read back from the staged JSON text, so the check covers what would be written
    // to the file and not just the data in memory.
    const auto steps = nlohmann::json::parse(outcome.texts.at("game_database.json"))["deck_Data"]["datas"]["steps"];
    ASSERT_EQ(steps.size(), 7u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i]["step"], i + 1);
        EXPECT_EQ(steps[i]["quantity"], 1);
        EXPECT_FALSE(steps[i]["isPanelSkip"].get<bool>());
        // The key is built from the worker count: n = 3 gives "resourcesMaxFor3Workers", which
        // must be 3 again although the edited set held 7.
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(steps[i]["resourcesMaxFor" + std::to_string(n) + "Workers"], n);
    }
}

// The debug panel's second balancing is shipped whole: every sheet of the main spreadsheet.
TEST(DesignImport, TheSecondBalancingHasEverySheetOfTheMainOne) {
    const game::Design_Import_Paths paths{kSheets, kDesign};
    EXPECT_EQ(game::Design_Import::MissingSheets(paths, "oru"), "");
    // An empty result means that nothing is missing. When the spreadsheet's folder itself is
    // absent, the result is the folder name with a slash, not a list of sheets.
    EXPECT_EQ(game::Design_Import::MissingSheets(paths, "none"), "none/");
}

// This is the opposite direction to the first test: assets to sheets. Together they pin a round
// trip without loss, so a new field has to be handled by both the import and the export.
TEST(DesignImport, ShippedAssetsExportToTheShippedSheetsByteForByte) {
    const Design_Set set = Shipped();
    // The exporters all add to this one book, keyed by sheet title, and the title also gives the
    // CSV file name to compare with.
    game::design_sheets::Workbook book;
    game::design_sheets::ExportBeastSheets(set.game_Database, book);
    game::design_sheets::ExportOrderSheets(set.game_Database, book);
    game::design_sheets::ExportVisitorSheets(set.game_Database, book);
    game::design_sheets::ExportMapSheets(set.map_Generator_Data, book);
    game::design_sheets::ExportOfferSheet(set.game_Database, book);
    game::design_sheets::ExportSettingsSheet(set.game_Settings, book);
    // A sheet that no exporter produced would not be visited by the loop below; the count catches
    // it.
    EXPECT_EQ(book.size(), 21u);
    for (const auto& [title, table] : book)
        EXPECT_TRUE(eng::csv::Write(table) == ReadFile(kSheets + "/draum/" + title + ".csv")) << title << " drifted";
}

// A copy of the shipped assets and sheets in a temporary folder, damaged one case at a time.
struct DamagedSheets : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    // The members are initialised in the order they are declared, so root has to stay before the
    // paths built from it.
    fs::path root = fs::temp_directory_path() / ("design_import_" + std::to_string(::getpid()));
    fs::path design = root / "design", sheets = root / "sheets", draum = sheets / "draum";
    void SetUp() override {
        // Leftovers of an earlier run under the same process id are cleared first. The root must
        // then exist before the copies, since fs::copy creates the target folder but not its
        // parents.
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(kDesign, design, fs::copy_options::recursive);
        fs::copy(kSheets, sheets, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }

    // Works on the raw CSV text and changes the first match alone, so `from` needs enough context
    // to hit the intended cell; a leading "\n" ties it to the start of a row. If the text is
    // absent, ASSERT_NE ends this helper but not the test that called it.
    void Replace(const std::string& sheet, const std::string& from, const std::string& to) {
        const fs::path p = draum / (sheet + ".csv");
        std::string text = ReadFile(p);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << sheet;
        text.replace(at, from.size(), to);
        WriteFile(p, text);
    }
    // Maps file name to content, so comparing two snapshots shows added and removed files, such as
    // a temporary file left behind, as well as changed ones.
    std::map<std::string, std::string> DesignFiles() {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(design)) out[e.path().filename().string()] = ReadFile(e.path());
        return out;
    }
    // Goes through the same entry point as the import command and gives back its exit code. Error
    // text is handed to the caller through `err`; ordinary output is dropped.
    int Run(std::string& err) {
        std::ostringstream o, e;
        const int code = game::RunImportDesign({sheets.string(), design.string()}, o, e);
        err = e.str();
        return code;
    }
};

TEST_F(DamagedSheets, EachDamageNamesItsPlaceAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(DamagedSheets&)> damage;
        const char* error;
    };
    // Rows in the messages are spreadsheet rows, with the header as row 1. In the
    // Merchant_Request_List case id 3 stands in row 4; turning it into 9 leaves no 3 where the
    // count expects one, so the message names row 4 and the number 3.
    const Case cases[] = {
        {"missing sheet", [](DamagedSheets& f) { fs::remove(f.draum / "Beast_List.csv"); },
         "the spreadsheet has no worksheet 'Beast_List'"},
        {"two sheets of one title", [](DamagedSheets& f) { fs::copy(f.draum / "IAP.csv", f.draum / "IAP.CSV"); },
         "two worksheets are titled 'IAP'"},
        {"missing key column", [](DamagedSheets& f) { f.Replace("Hunter_Request_Beast", "Lv,", "Level,"); },
         "Sheet 'Hunter_Request_Beast' has no column 'Lv'"},
        {"bad percent", [](DamagedSheets& f) { f.Replace("Hunter_Request_Beast", "2,8,", "2,eight%,"); },
         "Sheet 'Hunter_Request_Beast', row 3, column 'Targeted_Explore_Percentage': 'eight%' is not a percent"},
        {"negative count", [](DamagedSheets& f) { f.Replace("Stamina_List", "Hunter,4", "Hunter,-4"); },
         "column 'Max': -4 is negative"},
        {"unknown uid", [](DamagedSheets& f) { f.Replace("Beast_List", "BEAST_WOLF,", "BEAST_WOOLF,"); },
         "Sheet 'Beast_List', row 3, column 'UID': 'BEAST_WOOLF' is not the uid of any beast"},
        {"unknown hunted beast", [](DamagedSheets& f) { f.Replace("Hunter_Request_Beast", "1,0,BEAST_BOAR", "1,0,BEAST_BOR"); },
         "'BEAST_BOR' is not the uid of any beast"},
        {"gap in a numbered column", [](DamagedSheets& f) { f.Replace("Merchant_Request_List", "3,woodcutter", "9,woodcutter"); },
         "Sheet 'Merchant_Request_List', row 4, column 'id': no row is numbered 3"},
        {"gap in the stamina tiers", [](DamagedSheets& f) { f.Replace("Stamina_List", ",,3,30,", ",,7,30,"); },
         "column 'Stamina Id': no row is numbered 3"},
        {"missing setting", [](DamagedSheets& f) { f.Replace("Game_Settings", "Initial Food,", "Initial Foods,"); },
         "Sheet 'Game_Settings', column 'Key': no row holds 'Initial Food'"},
        {"map sector gap", [](DamagedSheets& f) { f.Replace("Map2", "\n1,", "\n9,"); }, "Sheet 'Map2', row 3, column 'Sector'"},
        {"map ratio of three", [](DamagedSheets& f) { f.Replace("Map1", "5 : 3 : 2 : 0", "5 : 3 : 2"); },
         "'5 : 3 : 2' is not four whole numbers"},
        {"map the generator cannot lay out", [](DamagedSheets& f) { f.Replace("Map1", "\n1,1,55,1,2,", "\n1,1,55,3,2,"); },
         "the map sheets: "},
        {"unknown feature", [](DamagedSheets& f) { f.Replace("Unlock_List", "\nmap,", "\nmaps,"); },
         "'maps' is not a feature"},
        {"wise man reward not a currency", [](DamagedSheets& f) { f.Replace("Wiseman_Request_List", "\nFood,", "\nfood,"); },
         "'food' is not a currency name"},
    };
    // One snapshot serves all the cases: none of them may write, so the design folder has to match
    // it after each run.
    const auto before = DesignFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sheets are laid down afresh for each case, so that damage does not pile up and the
        // error found belongs to this case alone.
        fs::remove_all(sheets);
        fs::copy(kSheets, sheets, fs::copy_options::recursive);
        c.damage(*this);
        std::string err;
        EXPECT_EQ(Run(err), 1);
        EXPECT_NE(err.find("Failed to sync with google data: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
        EXPECT_NE(err.find("Nothing was written."), std::string::npos) << err;
        EXPECT_TRUE(DesignFiles() == before);
    }
}

// A cell that is not a number reads as 0 and never fails the import: each is named in a warning
// (sheet, row and column), and the rest of the sheets are written.
TEST_F(DamagedSheets, CellsThatAreNotNumbersReadAsZeroWithAWarning) {
    struct Case {
        const char* name;
        std::function<void(DamagedSheets&)> damage;
        const char* warning;
    };
    const Case cases[] = {
        {"word in a number column", [](DamagedSheets& f) { f.Replace("Beast_List", "Boar,,1,6,", "Boar,,1,six,"); },
         "Sheet 'Beast_List', row 2, column 'Hp': 'six' is not a number"},
        {"fraction in a whole-number column",
         [](DamagedSheets& f) { f.Replace("Decoration_List", "Deco_Lantern,1,wood,2,", "Deco_Lantern,1,wood,2.5,"); },
         "Sheet 'Decoration_List', row 3, column 'Min_Drop': '2.5' is not a whole number"},
        {"percent in a plain-number column",
         [](DamagedSheets& f) { f.Replace("Game_Settings", "House Upgrade Chance,0.25", "House Upgrade Chance,25%"); },
         "column 'Value': '25%' is not a number"},
        {"word in an offer cost", [](DamagedSheets& f) { f.Replace("IAP", "Hire a miner,Miner,50,", "Hire a miner,Miner,fifty,"); },
         "column 'Starting Cost': 'fifty' is not a whole number"},
    };
    // The sheets are reset for each case but the design folder is not: these imports succeed, so a
    // later case starts from the files the one before it wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(sheets);
        fs::copy(kSheets, sheets, fs::copy_options::recursive);
        c.damage(*this);
        std::string err;
        // Warnings go to the error stream even when the import succeeds, so the exit code, and not
        // an empty error text, tells success from failure.
        EXPECT_EQ(Run(err), 0) << err;
        EXPECT_NE(err.find(std::string("import-design: warning: ")), std::string::npos) << err;
        EXPECT_NE(err.find(c.warning), std::string::npos) << err;
        EXPECT_NE(err.find("; read as 0"), std::string::npos) << err;
    }
}

TEST_F(DamagedSheets, AnEmptyWorksheetIsAnEmptySheetAndTheImportWritesIt) {
    // A file of zero bytes still counts as a worksheet. It gives a sheet without rows, unlike a
    // deleted file, which fails the import as a missing worksheet.
    WriteFile(draum / "Resource_List.csv", "");
    // The changed cost is a marker that the import really wrote: 0 becomes 5 in the sheet and must
    // turn up as 5.0 in the database file.
    Replace("Merchant_Request_List", "\n1,watch,ads,0", "\n1,watch,ads,5");
    std::string err;
    ASSERT_EQ(Run(err), 0) << err;
    const std::string db = ReadFile(design / "game_database.json");
    EXPECT_NE(db.find("\"initialCost\": 5.0"), std::string::npos);
    // Any other extension here would be a temporary file that the import did not rename or remove.
    for (const auto& e : fs::directory_iterator(design)) EXPECT_EQ(e.path().extension(), ".json") << e.path();
}

// The links a sheet sets leave the game when the player taps: only an https page or a plain mail
// address passes the import, and a wrong one is named by its cell.
TEST_F(DamagedSheets, AnOutsideLinkThatIsNoWebPageOrMailAddressFailsTheImportNamingItsCell) {
    // `to` is used twice: it is the bad value put into the sheet and also text the error must
    // quote. `cell` is the part of the message that tells the designer where to look.
    const struct {
        const char* name;
        const char* from;
        const char* to;
        const char* cell;
    } cases[] = {
        {"a file as the privacy page", "https://village.example.org/privacy", "file:///etc/passwd",
         "the Value cell of \"Privacy Policy Address\" in Game_Settings"},
        {"plain http as the rating page", "https://village.example.org/rate",
         "http://village.example.org/rate", "the Value cell of \"Rating Page Address\""},
        {"a program as the rating page", "https://village.example.org/rate", "calc.exe",
         "the Value cell of \"Rating Page Address\""},
        {"https without a host", "https://village.example.org/rate", "https:///rate",
         "the Value cell of \"Rating Page Address\""},
        {"a mail address without a domain", "support@village.example.org", "support@localhost",
         "the Value cell of \"Support Mail Address\""},
        {"a mail link with a body", "support@village.example.org", "a@b.org?body=x",
         "\"Support Mail Address\""},
    };
    const auto before = DesignFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(sheets);
        fs::copy(kSheets, sheets, fs::copy_options::recursive);
        Replace("Game_Settings", c.from, c.to);
        std::string err;
        EXPECT_EQ(Run(err), 1);
        EXPECT_NE(err.find(c.cell), std::string::npos) << err;
        EXPECT_NE(err.find(c.to), std::string::npos) << err;
        EXPECT_TRUE(DesignFiles() == before);
    }
}

// The export stages its sheets as the import does: a sheet that cannot be written (a full disk;
// here something in the way of its temporary file) leaves every sheet as it was.
TEST_F(DamagedSheets, AnExportThatCannotWriteEverySheetChangesNone) {
    // The placeholder text differs from what an export produces, so a single sheet replaced before
    // the failure would be noticed.
    for (const auto& e : fs::directory_iterator(draum)) WriteFile(e.path(), "old\n");
    // The folder takes the name of the temporary file for Unlock_List. The entry inside it
    // matters: a plain remove deletes an empty folder but fails on one that holds something.
    fs::create_directories(draum / "Unlock_List.csv.import_tmp" / "in_the_way");
    std::ostringstream o, e;
    EXPECT_EQ(game::RunExportDesign({sheets.string(), design.string()}, o, e), 1);
    EXPECT_NE(e.str().find("No sheet was changed."), std::string::npos) << e.str();
    for (const auto& entry : fs::directory_iterator(draum)) {
        // Skips the obstacle itself. A temporary file left by the failed export is not a folder
        // and so fails the extension check.
        if (entry.is_directory()) continue;
        EXPECT_EQ(entry.path().extension(), ".csv") << entry.path();
        EXPECT_EQ(ReadFile(entry.path()), "old\n") << entry.path();
    }
    // With the obstacle gone the same call must succeed, which shows that the failed attempt left
    // nothing that blocks the next one.
    fs::remove_all(draum / "Unlock_List.csv.import_tmp");
    ASSERT_EQ(game::RunExportDesign({sheets.string(), design.string()}, o, e), 0) << e.str();
    // Walks the shipped folder and not the exported one, so a sheet that the export left out reads
    // as empty and fails.
    for (const auto& entry : fs::directory_iterator(kSheets + "/draum"))
        EXPECT_TRUE(ReadFile(draum / entry.path().filename()) == ReadFile(entry.path())) << entry.path();
}

TEST_F(DamagedSheets, SpreadsheetIdMustBeAPlainFolderName) {
    game::Sheet_Sync sync;
    // Joined to the sheets folder without a check, this id would lead out of it into the design
    // folder; it has to be refused with Sync_Error.
    sync.draumSheet = "../design";
    EXPECT_THROW(Wrenlow::Gdd::API::SpreadsheetFolder(sheets.string(), sync.spreadsheetId()), Wrenlow::Gdd::Sync_Error);
}

// Inside a running game: one worksheet per frame, progress before each, the call back two frames
// after the last read; a failure gives back the game speed and the saving.
struct InGameImport : DamagedSheets {
    testing_support::Driver d;
    std::shared_ptr<game::Design_Data> live;
    void SetUp() override {
        // The base set-up comes first because the live data is loaded from the design copy it
        // makes.
        DamagedSheets::SetUp();
        std::string error;
        live = game::Design_Data::Load(design.string(), error);
        ASSERT_TRUE(live) << error;
    }
};

TEST_F(InGameImport, ProgressOneSheetPerFrameThenSwap) {
    std::vector<std::pair<float, std::string>> progress;
    game::Sheet_Sync_Progress_Bar::onSync.Add([&](float f, const std::string& t) { progress.push_back({f, t}); });
    int synced = 0;
    game::Sheet_Sync::onSynced.Add([&] { ++synced; });
    Replace("Game_Settings", "Initial Food,", "Initial Food,7");  // "Initial Food,<old>" becomes 7<old>
    eng::Entity& host = d.world().CreateEntity("Import");
    // A speed other than 0 is set beforehand, so the 0 seen after the call can be put down to the
    // import pausing the game.
    game::Debugger::realSpeedChange = 1.f;
    game::Design_Import::SyncAll(host, *live, nullptr, {sheets.string(), design.string()});
    EXPECT_EQ(progress.size(), 1u);  // the first sheet is read in the starting call
    EXPECT_EQ(game::Debugger::realSpeedChange.get(), 0.f);
    // One sheet was read in the starting call, so 20 more frames bring the count to all 21.
    d.Frames(20);
    EXPECT_EQ(progress.size(), 21u);
    EXPECT_EQ(progress.back().first, 1.f);
    // The share counts the sheet about to be read: the second report is 2/21, and the last is
    // 21/21, exactly 1.
    EXPECT_EQ(progress[1].first, 2.f / 21.f);
    EXPECT_EQ(synced, 0);  // two frames after the last read
    d.Frames(1);
    EXPECT_EQ(synced, 0);
    d.Frames(1);
    EXPECT_EQ(synced, 1);
    // The 7 is put in front of the old digits, so an old value of 5 would give 75 and 12 would
    // give 712. The check needs no knowledge of the shipped number as long as it is above 0.
    EXPECT_GT(live->game_Settings->gameSettingData.initialFood, 70);
    EXPECT_TRUE(game::Debugger::isReloadingScene.get());
}

TEST_F(InGameImport, FailureRestoresSpeedAndSavingAndKeepsTheData) {
    Replace("Beast_List", "BEAST_WOLF,", "BEAST_WOOLF,");
    const std::string before = ReadFile(design / "game_database.json");
    const float hp = live->game_Database->beast_Data.at(0).hp;
    int synced = 0;
    game::Sheet_Sync::onSynced.Add([&] { ++synced; });
    eng::Entity& host = d.world().CreateEntity("Import");
    // 1.5 is used because a normal speed of 1 could not show whether the old speed was restored or
    // simply reset.
    game::Debugger::realSpeedChange = 1.5f;
    game::Design_Import::SyncAll(host, *live, nullptr, {sheets.string(), design.string()});
    d.Frames(3);
    // At this point the first import has already set the speed to 0. The restart must keep the 1.5
    // remembered from before and not take the paused 0 as the speed to give back.
    game::Design_Import::SyncAll(host, *live, nullptr, {sheets.string(), design.string()});  // restarts the read
    // More than a full run needs, which is 20 frames for the remaining sheets and 2 for the call
    // back, so a wrong success would have shown by now.
    d.Frames(30);
    EXPECT_EQ(synced, 0);
    EXPECT_EQ(game::Debugger::realSpeedChange.get(), 1.5f);
    EXPECT_FALSE(game::Debugger::isReloadingScene.get());
    EXPECT_EQ(live->game_Database->beast_Data.at(0).hp, hp);
    EXPECT_TRUE(ReadFile(design / "game_database.json") == before);
}

TEST_F(InGameImport, AMissingSheetsFolderLeavesTheGameRunning) {
    eng::Entity& host = d.world().CreateEntity("Import");
    game::Debugger::realSpeedChange = 1.f;
    // No frame is run after this call, so the checks below require the failure to be dealt with
    // inside it: speed and reload flag as before, and no progress bar left on the host.
    game::Design_Import::SyncAll(host, *live, nullptr, {(root / "nowhere").string(), design.string()});
    EXPECT_EQ(game::Debugger::realSpeedChange.get(), 1.f);
    EXPECT_FALSE(game::Debugger::isReloadingScene.get());
    EXPECT_EQ(host.GetComponent<game::Sheet_Sync_Progress_Bar>(), nullptr);
}

}  // namespace
