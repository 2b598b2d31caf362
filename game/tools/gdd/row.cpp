/*
 * Reads typed values by asking the sheet for the cell's text on every call. A row holds just a
 * pointer and an index, so its sheet must outlive it and stay at the same address. Lenient number
 * readers report through Warn and go on, while Fail ends the import; both put Where in front of
 * the reason.
 */
#include "game/tools/gdd/row.h"

#include <cctype>

#include "game/tools/gdd/numbers.h"
#include "game/tools/gdd/sheet.h"
#include "game/tools/gdd/sync_warnings.h"

namespace Wrenlow::Gdd {

std::string Row::ParseString(std::string_view column) const {
    const std::string* cell = sheet_->GetCell(row_, column);
    return cell ? *cell : std::string();
}

int Row::ParseInt(std::string_view column, int defaultValue) const {
    const std::string* cell = sheet_->GetCell(row_, column);
    // A cell holding only blanks is not empty here: it gets the warning and 0, not the default.
    if (!cell || cell->empty()) return defaultValue;
    int v = 0;
    if (ReadWhole(*cell, v)) return v;
    Warn(column, "'" + *cell + "' is not a whole number; read as 0");
    // Not v, which may hold the 7 of a refused "7.0".
    return 0;
}

float Row::ParseFloat(std::string_view column, float defaultValue) const {
    const std::string* cell = sheet_->GetCell(row_, column);
    if (!cell || cell->empty()) return defaultValue;
    float v = 0;
    if (ReadDecimal(*cell, v)) return v;
    Warn(column, "'" + *cell + "' is not a number (write it like 12 or 0.5); read as 0");
    return 0;
}

bool Row::ParseBool(std::string_view column) const {
    std::string t(Trim(ParseString(column)));
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == "true" || t == "yes" || t == "y" || t == "1";
}

std::string Row::Where(std::string_view column) const {
    return "Sheet '" + sheet_->Title() + "', row " + std::to_string(sheet_->SpreadsheetRow(row_)) + ", column '" +
           std::string(column) + "'";
}

void Row::Warn(std::string_view column, const std::string& why) const {
    Sync_Warnings::Add(Where(column) + ": " + why);
}

void Row::Fail(std::string_view column, const std::string& why) const { throw Sync_Error(Where(column) + ": " + why); }

}  // namespace Wrenlow::Gdd
