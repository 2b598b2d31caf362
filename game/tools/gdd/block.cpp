/*
 * Cuts a list of rows into blocks, each led by a row with a non-empty key cell. The sheet overload
 * checks the key column, then leaves the work to the row overload.
 */
#include "game/tools/gdd/block.h"

#include "game/tools/gdd/sheet.h"

namespace Wrenlow::Gdd {

std::vector<Block> BlockExtensions::GetBlocks(const std::vector<Row>& rows, std::string_view column) {
    std::vector<Block> out;
    std::vector<Row> pending;
    for (const Row& r : rows) {
        if (!r.ParseString(column).empty()) {
            // Keys a, empty, b give the blocks {a, empty} and {b}; the last block is closed after
            // the loop.
            if (!pending.empty()) out.emplace_back(std::move(pending));
            pending = {r};
        } else if (!pending.empty()) {
            pending.push_back(r);
        }
    }
    if (!pending.empty()) out.emplace_back(std::move(pending));
    return out;
}

std::vector<Block> BlockExtensions::GetBlocks(const Sheet& sheet, std::string_view column) {
    if (sheet.HasHeader() && !sheet.HasColumn(column))
        throw Sync_Error("Sheet '" + sheet.Title() + "' has no column '" + std::string(column) + "'");
    return GetBlocks(sheet.rows(), column);
}

}  // namespace Wrenlow::Gdd
