/*
 * Checks whole-number cells for the export and joins tables side by side.
 */
#include "game/tools/design_sheet_cells.h"

#include <cmath>
#include <stdexcept>

namespace game::design_sheets {

// 3.0 gives "3", while 2.5 throws. NaN fails the floor comparison and infinity the limit of 2e9,
// which also keeps the cast within a 32-bit int.
std::string WholeText(float v, const std::string& what) {
    if (std::floor(v) != v || std::fabs(v) > 2e9f)
        throw std::invalid_argument(what + " is " + Text(v) + ", but its sheet column holds whole numbers");
    return std::to_string(static_cast<int>(v));
}

void PlaceBeside(Table& rows, std::size_t column, const Table& part) {
    if (rows.size() < part.size()) rows.resize(part.size());
    for (std::size_t r = 0; r < part.size(); ++r) {
        // Rows only grow: a two-cell part at column 3 makes a shorter row 5 cells long, with empty
        // text in any gap.
        if (rows[r].size() < column + part[r].size()) rows[r].resize(column + part[r].size());
        for (std::size_t c = 0; c < part[r].size(); ++c) rows[r][column + c] = part[r][c];
    }
}

}  // namespace game::design_sheets
