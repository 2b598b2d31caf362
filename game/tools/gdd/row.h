#pragma once
// A position in a sheet with typed readers of its cells. An empty cell or a column the sheet
// lacks gives the reader's default; a number cell that holds the wrong kind of text reads as 0
// with a warning naming the sheet, row and column (Sync_Warnings), never a silent 0.
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/gdd/sync_error.h"

namespace Wrenlow::Gdd {

class Sheet;

class Row {
public:
    Row(const Sheet& sheet, int row) : sheet_(&sheet), row_(row) {}
    Row(const Row& other) = default;
    Row& operator=(const Row& other) = default;

    const Sheet& sheet() const { return *sheet_; }
    int row() const { return row_; }

    // The cell, or empty text.
    std::string ParseString(std::string_view column) const;
    // A whole number: digits with an optional '-'; 7.0, 12.5 and words read as 0 with a warning.
    int ParseInt(std::string_view column, int defaultValue) const;
    // A decimal in the C locale; 35% and words read as 0 with a warning.
    float ParseFloat(std::string_view column, float defaultValue) const;
    // true for true, yes, y or 1 in any case and with blanks around; anything else false.
    bool ParseBool(std::string_view column) const;
    // The cell without its blanks, split at the separators (all of it one piece when there are
    // none), each piece converted; empty for an empty cell.
    template <class T, class Convert>
    std::vector<T> ParseSequence(std::string_view column, Convert convert, std::string_view separators = ",") const {
        std::vector<T> out;
        std::string text;
        for (char c : ParseString(column))
            if (c != ' ' && c != '\t') text += c;
        if (text.empty()) return out;
        std::size_t start = 0;
        while (true) {
            std::size_t end = separators.empty() ? std::string::npos : text.find_first_of(separators, start);
            out.push_back(convert(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
            if (end == std::string::npos) return out;
            start = end + 1;
        }
    }

    // "Sheet 'Beast_List', row 4, column 'Hp'": where a message points.
    std::string Where(std::string_view column) const;
    void Warn(std::string_view column, const std::string& why) const;
    [[noreturn]] void Fail(std::string_view column, const std::string& why) const;

private:
    const Sheet* sheet_;
    int row_;
};

}  // namespace Wrenlow::Gdd
