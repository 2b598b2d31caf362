#pragma once
// A run of rows: one row with a key followed by the rows without one below it. Reading a cell
// of a block reads its first row.
#include <string_view>
#include <vector>

#include "game/tools/gdd/row.h"

namespace Wrenlow::Gdd {

class Block : public Row {
public:
    explicit Block(std::vector<Row> rows_) : Row(rows_.front()), rows(std::move(rows_)) {}
    std::vector<Row> rows;
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};

struct BlockExtensions {
    // Rows before the first non-empty key cell are dropped.
    static std::vector<Block> GetBlocks(const std::vector<Row>& rows, std::string_view column);
    // The same over a sheet's rows; a sheet with a header but without the key column is an
    // error, so a renamed key column never reads as an empty list.
    static std::vector<Block> GetBlocks(const Sheet& sheet, std::string_view column);
};

}  // namespace Wrenlow::Gdd
