#pragma once
// One worksheet as a grid of text cells. The first row that holds anything is the header of
// column names; the leftmost used column is column 0; rows below the header that hold nothing
// are not rows. Column names are found lower-cased with their blanks removed.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/sheet_feed.h"
#include "game/tools/gdd/row.h"

namespace Wrenlow::Gdd {

class Sheet {
public:
    Sheet(std::string title, const std::vector<eng::SheetCell>& cells);

    const std::string& Title() const { return title; }
    // The cell's text, or null when the cell is empty or the column does not exist.
    const std::string* GetCell(int row, std::string_view columnName) const;
    bool HasColumn(std::string_view columnName) const;
    bool HasHeader() const { return !header.empty(); }
    // The first row whose cell in keyName is exactly keyValue.
    std::optional<Row> RowWhere(std::string_view keyName, std::string_view keyValue) const;
    std::vector<Row> rows() const;
    // The spreadsheet's own number of a grid row, for messages.
    int SpreadsheetRow(int gridRow) const { return firstRow + 1 + gridRow; }

    static std::string Normalise(std::string_view columnName);

private:
    std::string title;
    std::map<std::string, int> header;
    std::vector<std::vector<std::optional<std::string>>> cells;
    std::vector<bool> validRows;
    int firstRow = 0;
};

}  // namespace Wrenlow::Gdd
