/*
 * Turns sheet cells into checked values and finds rows by number or key, for the code that reads
 * the design sheets. A bad cell is reported through Row::Fail, which knows its place in the sheet,
 * and a missing worksheet, column or key row as a Sync_Error. The AnyCase lookups are the lenient
 * exception: they return the caller's fallback instead of failing.
 */
#include "game/tools/design_sheet_readers.h"

#include <cctype>

#include "game/tools/gdd/numbers.h"
#include "game/tools/get_float_from_percent_string.h"

namespace game::design_sheets {
namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char above 127 may be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tries the values 0 to count - 1, so the enum must be numbered from 0 without gaps. `out` is left
// alone when no name matches.
template <class E>
bool ByName(const std::string& text, int count, bool anyCase, E& out) {
    for (int i = 0; i < count; ++i) {
        const std::string name(NameOf(static_cast<E>(i)));
        if (anyCase ? Lower(name) == Lower(text) : name == text) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// Accepts the exact name or, failing that, the value's number from 0 to count - 1. Fail is relied
// on not to return, as no value follows it.
template <class E>
E StrictName(const Row& row, std::string_view column, int count, const char* what) {
    const std::string text = row.ParseString(column);
    E out{};
    if (ByName(text, count, false, out)) return out;
    int n = 0;
    if (Wrenlow::Gdd::ReadWhole(text, n) && n >= 0 && n < count) return static_cast<E>(n);
    row.Fail(column, "'" + text + "' is not a " + what + " name");
}

// These counts take Null and None as the last values of their enums; a value added after them
// would not be recognised by name or number.
constexpr int kWorkerTypes = static_cast<int>(Worker_Group_Type::Null) + 1;
constexpr int kCurrencies = static_cast<int>(Currency_Type::None) + 1;

}  // namespace

// The result refers into `sheets`, which must outlive it.
const Sheet& Need(const Sheets& sheets, const std::string& title) {
    auto it = sheets.find(title);
    if (it == sheets.end()) throw Wrenlow::Gdd::Sync_Error("the spreadsheet has no worksheet '" + title + "'");
    return it->second;
}

float ParsePercent(const Row& row, std::string_view column) {
    const std::string text = row.ParseString(column);
    auto v = Get_Float_From_Percent_String::TryConvert(text);
    if (!v) row.Fail(column, "'" + text + "' is not a percent (write it like 20% or 20)");
    return *v;
}

int ParseCount(const Row& row, std::string_view column) {
    const int v = row.ParseInt(column, 0);
    if (v < 0) row.Fail(column, std::to_string(v) + " is negative; a count is 0 or more");
    return v;
}

// Returns the rows in the order of their numbers, whatever their order in the sheet, so index i
// holds number first + i. A negative `first` means the sheet decides: 0 if some row is numbered
// "0", else 1. The number of blocks sets how many rows are expected: three blocks numbered 1, 2
// and 4 fail when "3" is looked up.
std::vector<Row> NumberedRows(const Sheet& sheet, std::string_view column, int first) {
    const auto blocks = Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, column);
    if (first < 0) first = sheet.RowWhere(column, "0") ? 0 : 1;
    std::vector<Row> out;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string n = std::to_string(first + static_cast<int>(i));
        auto row = sheet.RowWhere(column, n);
        if (!row)
            blocks[i].Fail(column, "no row is numbered " + n + "; the numbers must run " + std::to_string(first) +
                                       ", " + std::to_string(first + 1) + ", ... without a gap, written as whole numbers");
        out.push_back(*row);
    }
    return out;
}

Row KeyedRow(const Sheet& sheet, std::string_view column, const std::string& key) {
    // Tested before the lookup so that a misnamed column is reported as such and not as a missing
    // key.
    if (sheet.HasHeader() && !sheet.HasColumn(column))
        throw Wrenlow::Gdd::Sync_Error("Sheet '" + sheet.Title() + "' has no column '" + std::string(column) + "'");
    auto row = sheet.RowWhere(column, key);
    if (!row)
        throw Wrenlow::Gdd::Sync_Error("Sheet '" + sheet.Title() + "', column '" + std::string(column) +
                                       "': no row holds '" + key + "'");
    return *row;
}

void CheckUid(const Row& row, std::string_view column, const std::set<std::string>& known, const char* what) {
    const std::string uid = row.ParseString(column);
    // An empty cell passes, as it refers to nothing; a caller that needs a uid must check for that
    // itself.
    if (!uid.empty() && !known.count(uid)) row.Fail(column, "'" + uid + "' is not the uid of any " + what);
}

Worker_Group_Type ParseWorkerTypeName(const Row& row, std::string_view column) {
    return StrictName<Worker_Group_Type>(row, column, kWorkerTypes, "worker class");
}

Currency_Type ParseCurrencyName(const Row& row, std::string_view column) {
    return StrictName<Currency_Type>(row, column, kCurrencies, "currency");
}

// Unlike ParseWorkerTypeName, this ignores case, does not accept a number and never reports an
// error.
Worker_Group_Type WorkerTypeAnyCase(const std::string& text, Worker_Group_Type fallback) {
    Worker_Group_Type out = fallback;
    return ByName(text, kWorkerTypes, true, out) ? out : fallback;
}

Currency_Type CurrencyAnyCase(const std::string& text, Currency_Type fallback) {
    Currency_Type out = fallback;
    return ByName(text, kCurrencies, true, out) ? out : fallback;
}

}  // namespace game::design_sheets
