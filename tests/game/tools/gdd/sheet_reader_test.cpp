// The spreadsheet reader's own rules, over sheets made from CSV text the way the feed serves them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/sheet_feed.h"
#include "game/tools/gdd/api.h"
#include "game/tools/gdd/block.h"
#include "game/tools/gdd/sync_warnings.h"
#include "support/sheet_cells.h"

namespace {

using namespace Wrenlow::Gdd;

using testing_support::CellsOf;

// The fixed title "Test" is what the expected error texts quote.
Sheet SheetOf(const std::string& csv) { return Sheet("Test", CellsOf(csv)); }

// Returns the message of a Sync_Error, or an empty string when nothing was thrown. Other exception
// types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Sync_Error& e) {
        return e.what();
    }
    return "";
}

TEST(SheetReader, HeaderNamesIgnoreCaseAndBlanksButNotUnderscores) {
    Sheet s = SheetOf("Hit Count,Other\n5,x\n");
    ASSERT_EQ(s.rows().size(), 1u);
    Row r = s.rows()[0];
    EXPECT_EQ(r.ParseInt("hitcount", 0), 5);
    EXPECT_EQ(r.ParseInt("HIT COUNT", 0), 5);
    // Blanks and case are dropped before names are compared, but the underscore stays, so
    // "Hit_Count" finds no column and the default of -1 comes back.
    EXPECT_EQ(r.ParseInt("Hit_Count", -1), -1);  // not that column
}

TEST(SheetReader, UsedAreaStartsWhereTheFirstCellIs) {
    // The header stands in spreadsheet row 3, from the third column on. Data follows in rows 4, 6
    // and 7, with row 5 empty, so rows[1] is the "b" row and must map back to row 6.
    Sheet s = SheetOf(",,,\n,,,\n,,Name,Value\n,,a,1\n,,,\n,,b,2\n,,,,,stray\n");
    auto rows = s.rows();
    ASSERT_EQ(rows.size(), 3u);  // the empty row is skipped; a row with a cell outside the header counts
    EXPECT_EQ(rows[0].ParseString("Name"), "a");
    EXPECT_EQ(rows[1].ParseString("name"), "b");
    EXPECT_EQ(rows[2].ParseString("Name"), "");
    EXPECT_EQ(s.SpreadsheetRow(rows[1].row()), 6);
}

TEST(SheetReader, EmptyWorksheetIsAnEmptySheet) {
    Sheet empty("Empty", {});
    EXPECT_FALSE(empty.HasHeader());
    EXPECT_TRUE(empty.rows().empty());
    // With no header at all, GetBlocks gives no blocks and does not throw; a sheet that has a
    // header without the key column does throw, as BlocksByKeyColumn shows.
    EXPECT_TRUE(BlockExtensions::GetBlocks(empty, "Key").empty());
    Sheet headerOnly = SheetOf("Key,Value\n");
    EXPECT_TRUE(headerOnly.rows().empty());
}

TEST(SheetReader, CellReadersByTable) {
    struct Case {
        const char* cell;
        int whole;        // -99: not a number, read as 0 with a warning
        float decimal;    // -99: not a number, read as 0 with a warning
        bool flag;
    };
    // "99999999999" does not fit an int and so counts as bad for ParseInt, while ParseFloat takes
    // it as 1e11. "7.0" is likewise a valid decimal but not a whole number.
    const Case cases[] = {
        {"7", 7, 7.f, false},       {"7.0", -99, 7.f, false},  {"12.5", -99, 12.5f, false},
        {"word", -99, -99, false},  {"-3", -3, -3.f, false},   {" 42 ", 42, 42.f, false},
        {"35%", -99, -99, false},   {"1,5", -99, -99, false},  {"1", 1, 1.f, true},
        {" Yes ", -99, -99, true},  {"Y", -99, -99, true},     {"TRUE", -99, -99, true},
        {"no", -99, -99, false},    {"0", 0, 0.f, false},      {"true1", -99, -99, false},
        {"inf", -99, -99, false},   {"99999999999", -99, 1e11f, false},
    };
    for (const Case& c : cases) {
        // The cell is quoted in the CSV so that "1,5" stays one cell and is not split at its
        // comma.
        Sheet s = SheetOf(std::string("K,V\nk,\"") + c.cell + "\"\n");
        Row r = s.rows()[0];
        SCOPED_TRACE(c.cell);
        // Warnings gather in a shared store that Take empties. Draining it here keeps earlier
        // reads out of the counts below.
        Sync_Warnings::Take();
        // The default of 5 differs from 0 on purpose: a cell with bad text must give 0, not the
        // default.
        EXPECT_EQ(r.ParseInt("V", 5), c.whole == -99 ? 0 : c.whole);
        EXPECT_EQ(Sync_Warnings::Take().size(), c.whole == -99 ? 1u : 0u);
        EXPECT_EQ(r.ParseFloat("V", 5), c.decimal == -99 ? 0 : c.decimal);
        EXPECT_EQ(Sync_Warnings::Take().size(), c.decimal == -99 ? 1u : 0u);
        EXPECT_EQ(r.ParseBool("V"), c.flag);
    }
}

TEST(SheetReader, WarningsNameSheetRowAndColumn) {
    Sheet s("Beast_List", CellsOf("UID,Hp\nA,1\nB,12.5x\n"));
    Sync_Warnings::Take();
    EXPECT_EQ(s.rows()[1].ParseFloat("Hp", 3), 0);
    EXPECT_EQ(Sync_Warnings::Take(), std::vector<std::string>{"Sheet 'Beast_List', row 3, column 'Hp': '12.5x' is not a "
                                                              "number (write it like 12 or 0.5); read as 0"});
}

// An empty cell or an absent column gives the caller's default, unlike unreadable text, which
// gives 0 and a warning.
TEST(SheetReader, EmptyCellsAndMissingColumnsGiveDefaults) {
    Sheet s = SheetOf("A,B\nx,\n");
    Row r = s.rows()[0];
    EXPECT_EQ(r.ParseInt("B", 9), 9);
    EXPECT_EQ(r.ParseFloat("Missing", 2.5f), 2.5f);
    EXPECT_FALSE(r.ParseBool("Missing"));
    EXPECT_EQ(r.ParseString("Missing"), "");
}

TEST(SheetReader, NumbersIgnoreTheUsersLocale) {
    // A user's locale with a decimal comma, where one is installed, changes nothing.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // If the locale is not installed, setlocale changes nothing and the test still passes. Where
    // it is, a reader that follows the locale would stop at the point in 0.25 and return 0.
    Sheet s = SheetOf("V\n0.25\n");
    Row r = s.rows()[0];
    EXPECT_EQ(r.ParseFloat("V", 0), 0.25f);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(SheetReader, RowWhereComparesExactly) {
    Sheet s = SheetOf("Lv,X\n01,a\n1.0,b\n1,c\n");
    // Keys are compared as text: "01" and "1.0" equal 1 as numbers but are passed over, and the
    // third row is found. An absent value or column gives no row and does not throw.
    auto r = s.RowWhere("Lv", "1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ParseString("X"), "c");
    EXPECT_FALSE(s.RowWhere("Lv", "2"));
    EXPECT_FALSE(s.RowWhere("Nope", "1"));
}

TEST(SheetReader, BlocksByKeyColumn) {
    // A filled key cell opens a block, and rows with an empty key join the block above: A takes 1,
    // 2 and 3, B takes 4 and 5.
    Sheet s = SheetOf("Key,V\nA,1\n,2\n,3\nB,4\n,5\n");
    auto blocks = BlockExtensions::GetBlocks(s, "Key");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].rows.size(), 3u);
    EXPECT_EQ(blocks[1].rows.size(), 2u);
    EXPECT_EQ(blocks[1].ParseString("V"), "4");  // a block reads its first row

    // A row before the first key belongs to no block and is dropped, so just the row of A remains.
    auto late = BlockExtensions::GetBlocks(SheetOf("Key,V\n,1\nA,2\n"), "Key");
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].rows.size(), 1u);

    EXPECT_EQ(ErrorOf([&] { BlockExtensions::GetBlocks(SheetOf("Id,V\n1,2\n"), "Key"); }),
              "Sheet 'Test' has no column 'Key'");
}

TEST(SheetReader, SequenceSplitsAfterRemovingBlanks) {
    // Blanks go before the split, so "1, 2 ,3" becomes "1,2,3" and then three numbers. With an
    // empty separator the same text comes back as one piece.
    Sheet s = SheetOf("V\n\"1, 2 ,3\"\n");
    Row r = s.rows()[0];
    auto toInt = [](const std::string& t) { return std::stoi(t); };
    EXPECT_EQ(r.ParseSequence<int>("V", toInt), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.ParseSequence<std::string>("V", [](const std::string& t) { return t; }, ""),
              (std::vector<std::string>{"1,2,3"}));
    EXPECT_TRUE(r.ParseSequence<int>("Missing", toInt).empty());
}

TEST(SheetReader, CsvQuotesLineEndsAndRoundTrip) {
    // Covers what a writer must quote or keep: a comma, quotes, a line end inside a cell, outer
    // blanks and an empty last cell.
    std::vector<std::vector<std::string>> rows{{"a", "b,c", "say \"hi\""}, {"two\nlines", " padded ", ""}};
    std::string text = eng::csv::Write(rows);
    std::vector<std::vector<std::string>> back;
    std::string error;
    ASSERT_TRUE(eng::csv::Parse(text, back, error));
    EXPECT_EQ(back, rows);
    // Windows line ends are accepted, and the last one adds no empty row. The rows from the parse
    // before are replaced, not added to.
    ASSERT_TRUE(eng::csv::Parse("x,y\r\n1,2\r\n", back, error));
    EXPECT_EQ(back, (std::vector<std::vector<std::string>>{{"x", "y"}, {"1", "2"}}));
    EXPECT_FALSE(eng::csv::Parse("\"open,1\n", back, error));
}

class SheetFolder : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gdd_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
};

// Notes the titles it is handed, so a test can see the order of the sheets and, from an empty
// list, that Parse was not reached.
struct Recorder : Worksheet {
    std::vector<std::string> titles;
    void Parse(const Sheets& sheets) override {
        for (const auto& [t, s] : sheets) titles.push_back(t);
    }
};

TEST_F(SheetFolder, FeedServesCsvFilesByTitle) {
    // B is written before A to show that the titles come out sorted, whatever the order of
    // creation. The text file is passed over.
    Write("B.csv", "K\n1\n");
    Write("A.csv", "K\n2\n");
    Write("notes.txt", "ignored");
    Recorder rec;
    eng::FolderSheetFeed feed(dir.string());
    Sync_Result r = API::Sync(rec, feed);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(rec.titles, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SheetFolder, FeedFailuresAreDescribed) {
    Recorder rec;
    {
        eng::FolderSheetFeed feed(dir.string());
        EXPECT_EQ(API::Sync(rec, feed).error,
                  "Failed to sync with google data: Please check if spreadsheet is published to web and its ID is OK");
    }
    Write("A.csv", "K\n1\n");
    // The extension is matched without regard to case, so both files claim the title A. This needs
    // a file system that tells the two names apart.
    Write("A.CSV", "K\n2\n");
    eng::FolderSheetFeed feed(dir.string());
    EXPECT_EQ(API::Sync(rec, feed).error, "Failed to sync with google data: two worksheets are titled 'A'");
    EXPECT_TRUE(rec.titles.empty());
}

TEST(SheetReader, SpreadsheetIdIsAPlainFolderName) {
    EXPECT_EQ(API::SpreadsheetFolder("root", "draum"), "root/draum");
    // An id must be one folder name: empty and dot names are refused, and so are both kinds of
    // slash and an absolute path.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "/etc"})
        EXPECT_NE(ErrorOf([&] { API::SpreadsheetFolder("root", bad); }), "") << bad;
}

}  // namespace
