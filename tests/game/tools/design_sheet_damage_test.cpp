// Every sheet's damaged forms, read over the shipped data in memory: a missing sheet, a missing
// key column, a word in a number column, a bad percent and a gap in a numbered column each fail
// with the sheet and the column named, and the data the import was given stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/json.h"
#include "engine/platform/sheet_feed.h"
#include "game/tools/design_import.h"

namespace {

namespace fs = std::filesystem;
using Table = std::vector<std::vector<std::string>>;

const std::string kDesign = std::string(VILLAGE_CONTENT_DIR) + "/design";
const std::string kSheets = std::string(VILLAGE_CONTENT_DIR) + "/sheets/draum";

std::map<std::string, Table> ShippedTables() {
    std::map<std::string, Table> out;
    for (const auto& e : fs::directory_iterator(kSheets)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        EXPECT_TRUE(eng::csv::Parse(text.str(), out[e.path().stem().string()], error)) << error;
    }
    return out;
}

Wrenlow::Gdd::Sheets SheetsOf(const std::map<std::string, Table>& tables) {
    Wrenlow::Gdd::Sheets sheets;
    for (const auto& [title, rows] : tables) {
        std::vector<eng::SheetCell> cells;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty()) cells.push_back({int(r + 1), int(c + 1), rows[r][c]});
        sheets.emplace(title, Wrenlow::Gdd::Sheet(title, cells));
    }
    return sheets;
}

// The cell of `column` in the first data row whose `matchColumn` holds `matchValue` (the first
// data row with any value in `column` when no match is asked for).
std::string* CellOf(Table& t, const std::string& column, const std::string& matchColumn = "",
                    const std::string& matchValue = "") {
    auto index = [&](const std::string& name) {
        for (std::size_t c = 0; c < t[0].size(); ++c)
            if (t[0][c] == name) return c;
        ADD_FAILURE() << "no column " << name;
        return std::size_t(0);
    };
    const std::size_t c = index(column);
    const std::size_t m = matchColumn.empty() ? c : index(matchColumn);
    for (std::size_t r = 1; r < t.size(); ++r) {
        if (t[r].size() <= std::max(c, m)) continue;
        if (matchColumn.empty() ? !t[r][c].empty() : t[r][m] == matchValue) return &t[r][c];
    }
    ADD_FAILURE() << "no row for " << column;
    return nullptr;
}

struct Sheet_Forms {
    const char* title;
    const char* key;        // the key column
    const char* number;     // a number column ("" for none)
    const char* percent;    // a percent column ("" for none)
    bool numbered;          // the key column counts 1, 2, 3 (or 0, 1, 2)
    const char* matchColumn = "";
    const char* matchValue = "";
};

const Sheet_Forms kForms[] = {
    {"Beast_List", "UID", "Hp", "", false},
    {"Hunter_Request_Beast", "Lv", "Resources_Per_Hunter", "Targeted_Explore_Percentage", true},
    {"Resource_List", "UID", "", "", false},
    {"Resource_Drop_List", "UID", "", "", false},
    {"New_Worker_Order1", "Worker_Amount", "Resource_Need", "Fluctuation", true},
    {"New_Worker_Order2", "Worker_Amount", "Resource_Need", "Fluctuation", true},
    {"New_Worker_Order3", "Worker_Amount", "Resource_Need", "Fluctuation", true},
    {"Action_Request_Cost", "id", "Initial_Cost", "", true},
    {"New_Building_Order1", "id", "Farm_Time", "", true},
    {"New_Building_Order2", "id", "House_Cost", "", true},
    {"New_Building_Order3", "id", "Decoration_Time", "", true},
    {"Decoration_List", "Order", "Produce_Time", "", true},
    {"Wiseman_Request_List", "Reward_Type", "Base_Amount", "", false},
    {"Merchant_Request_List", "id", "initialCost", "", true},
    {"Stamina_List", "Key", "Value", "", false, "Key", "houseMaxQueuing"},
    {"Unlock_List", "Key", "Quantity", "", false},
    {"Map1", "Sector", "Radius", "", true},
    {"Map2", "Sector", "Number of Nodes", "", true},
    {"Map3", "Sector", "Total Resources", "", true},
    {"IAP", "Hiring Board", "Show Timer", "Cost Increase (on buy per world)", false},
    {"Game_Settings", "Key", "Value", "", false, "Key", "Rewarded Request Minimum Cost"},
};

class SheetDamage : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game::Design_Set::Load(kDesign, shipped, error)) << error;
        tables = ShippedTables();
        ASSERT_EQ(tables.size(), std::size(kForms));
    }
    // Runs the import over damaged tables: it must fail naming `a` and `b`, and leave the data.
    void ExpectFailure(const std::map<std::string, Table>& damaged, const std::string& a, const std::string& b) {
        const std::string before = eng::json::Dump(eng::json::ToJson(shipped.game_Database));
        auto outcome = game::Design_Import::Stage(shipped, SheetsOf(damaged), nullptr);
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.error.find(a), std::string::npos) << outcome.error;
        EXPECT_NE(outcome.error.find(b), std::string::npos) << outcome.error;
        EXPECT_TRUE(outcome.texts.empty());
        EXPECT_EQ(eng::json::Dump(eng::json::ToJson(shipped.game_Database)), before);
    }
    game::Design_Set shipped;
    std::map<std::string, Table> tables;
};

TEST_F(SheetDamage, TheUndamagedSheetsImport) {
    EXPECT_TRUE(game::Design_Import::Stage(shipped, SheetsOf(tables), nullptr).ok);
}

TEST_F(SheetDamage, EverySheetsDamagedFormsFailNamingSheetAndColumn) {
    for (const Sheet_Forms& f : kForms) {
        SCOPED_TRACE(f.title);
        const std::string title = std::string("'") + f.title + "'";
        {
            auto damaged = tables;
            damaged.erase(f.title);
            ExpectFailure(damaged, "no worksheet " + title, "");
        }
        {
            auto damaged = tables;
            for (std::string& h : damaged[f.title][0])
                if (h == f.key) h += "_renamed";
            ExpectFailure(damaged, "Sheet " + title, std::string("no column '") + f.key + "'");
        }
        if (*f.number) {
            auto damaged = tables;
            if (std::string* cell = CellOf(damaged[f.title], f.number, f.matchColumn, f.matchValue)) *cell = "many";
            // A word where a number belongs reads as 0: a warning names it, the import goes on.
            auto outcome = game::Design_Import::Stage(shipped, SheetsOf(damaged), nullptr);
            std::string warnings;
            for (const std::string& w : outcome.warnings) warnings += w + "\n";
            EXPECT_NE(warnings.find(std::string("column '") + f.number + "': 'many' is not"), std::string::npos)
                << title << ": " << warnings << outcome.error;
        }
        if (*f.percent) {
            auto damaged = tables;
            if (std::string* cell = CellOf(damaged[f.title], f.percent)) *cell = "half%";
            ExpectFailure(damaged, "Sheet " + title, std::string("column '") + f.percent + "': 'half%' is not a percent");
        }
        if (f.numbered) {
            auto damaged = tables;
            if (std::string* cell = CellOf(damaged[f.title], f.key)) *cell = "999";
            ExpectFailure(damaged, "Sheet " + title, std::string("column '") + f.key + "': no row is numbered");
        }
    }
}

}  // namespace
