#pragma once
// A worksheet's cells from CSV text, numbered as the sheet feed numbers them (row and column
// from 1, non-empty cells only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sheet_feed.h"

namespace testing_support {

inline std::vector<eng::SheetCell> CellsOf(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::string error;
    EXPECT_TRUE(eng::csv::Parse(csv, rows, error)) << error;
    std::vector<eng::SheetCell> cells;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) cells.push_back({int(r + 1), int(c + 1), rows[r][c]});
    return cells;
}

}  // namespace testing_support
