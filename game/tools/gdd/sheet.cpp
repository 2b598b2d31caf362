/*
 * Builds a dense grid from the feed's sparse cells and answers lookups by row index and column
 * name. The constructor measures the used rectangle, then sorts the cells into the header map and
 * the grid. Names are normalised both when stored and when looked up, so the two sides match.
 */
#include "game/tools/gdd/sheet.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace Wrenlow::Gdd {

// "Max Level" and "maxlevel" both become "maxlevel".
std::string Sheet::Normalise(std::string_view columnName) {
    std::string out;
    for (char c : columnName)
        if (!std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

Sheet::Sheet(std::string title_, const std::vector<eng::SheetCell>& feedCells) : title(std::move(title_)) {
    // An empty worksheet is an empty sheet: no header, no rows.
    if (feedCells.empty()) return;
    int minRow = INT_MAX, maxRow = 0, minCol = INT_MAX, maxCol = 0;
    for (const eng::SheetCell& c : feedCells) {
        minRow = std::min(minRow, c.row);
        maxRow = std::max(maxRow, c.row);
        minCol = std::min(minCol, c.col);
        maxCol = std::max(maxCol, c.col);
    }
    firstRow = minRow;
    // The header row is not part of the grid: cells in rows 3 to 6 and columns 2 to 4 give 3 grid
    // rows of 3 columns.
    cells.assign(static_cast<std::size_t>(maxRow - minRow),
                 std::vector<std::optional<std::string>>(static_cast<std::size_t>(maxCol - minCol + 1)));
    validRows.assign(cells.size(), false);
    for (const eng::SheetCell& c : feedCells) {
        if (c.row == minRow) {
            std::string name = Normalise(c.value);
            if (!name.empty()) header.emplace(std::move(name), c.col - minCol);  // the first of a name wins
            continue;
        }
        auto r = static_cast<std::size_t>(c.row - minRow - 1);
        cells[r][static_cast<std::size_t>(c.col - minCol)] = c.value;
        // A cell with empty text is stored but does not make its row count.
        if (!c.value.empty()) validRows[r] = true;
    }
}

const std::string* Sheet::GetCell(int row, std::string_view columnName) const {
    auto it = header.find(Normalise(columnName));
    if (it == header.end() || row < 0 || static_cast<std::size_t>(row) >= cells.size()) return nullptr;
    const auto& cell = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(it->second)];
    return cell ? &*cell : nullptr;
}

bool Sheet::HasColumn(std::string_view columnName) const { return header.count(Normalise(columnName)) > 0; }

// An empty keyValue matches the first row without text in that column, which is the very first row
// when the column does not exist.
std::optional<Row> Sheet::RowWhere(std::string_view keyName, std::string_view keyValue) const {
    for (const Row& r : rows())
        if (r.ParseString(keyName) == keyValue) return r;
    return std::nullopt;
}

std::vector<Row> Sheet::rows() const {
    std::vector<Row> out;
    // The row keeps its grid index, not its place in the list, so skipped rows do not shift the
    // row numbers in messages.
    for (std::size_t i = 0; i < validRows.size(); ++i)
        if (validRows[i]) out.emplace_back(*this, static_cast<int>(i));
    return out;
}

}  // namespace Wrenlow::Gdd
