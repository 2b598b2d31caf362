#pragma once
// Readers the design sheets share on top of the spreadsheet reader: percents, counts, numbered
// rows, keyed rows and enumeration names. Every failure names the sheet, row and column.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/shared_types.h"
#include "game/tools/gdd/block.h"
#include "game/tools/gdd/sheet.h"
#include "game/tools/gdd/worksheet.h"

namespace game::design_sheets {

using Wrenlow::Gdd::Block;
using Wrenlow::Gdd::Row;
using Wrenlow::Gdd::Sheet;
using Wrenlow::Gdd::Sheets;

const Sheet& Need(const Sheets& sheets, const std::string& title);
// A percent cell ("20%" or "20"), 0 when empty.
float ParsePercent(const Row& row, std::string_view column);
// A whole number of things: negative is an error.
int ParseCount(const Row& row, std::string_view column);

// The rows of a sheet numbered in `column` from `first` (the n-th block is the row keyed
// first + n). With first < 0 the numbers start at 0 when a row is keyed 0, else at 1. A gap
// is an error at the block where it shows.
std::vector<Row> NumberedRows(const Sheet& sheet, std::string_view column, int first = -1);
// The row whose `column` is exactly `key`; an error without one.
Row KeyedRow(const Sheet& sheet, std::string_view column, const std::string& key);

// An error unless the cell is empty or one of the known uids.
void CheckUid(const Row& row, std::string_view column, const std::set<std::string>& known, const char* what);

// An enumeration value by its exact name or its number; an error otherwise.
Worker_Group_Type ParseWorkerTypeName(const Row& row, std::string_view column);
Currency_Type ParseCurrencyName(const Row& row, std::string_view column);
// The same names in any case, with a fallback for empty or unknown text.
Worker_Group_Type WorkerTypeAnyCase(const std::string& text, Worker_Group_Type fallback);
Currency_Type CurrencyAnyCase(const std::string& text, Currency_Type fallback);

template <class T>
std::set<std::string> UidsOf(const std::vector<T>& items) {
    std::set<std::string> out;
    for (const T& i : items) out.insert(i.uid);
    return out;
}

}  // namespace game::design_sheets
