#pragma once
// The design spreadsheet feed. The spreadsheet service is not on this machine: the stand-in
// serves a local folder, one CSV file per worksheet (the file name without ".csv" is the
// worksheet's title), with the feed's cell numbering (row and column from 1, non-empty cells
// only). Nothing throws; failures come back as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SheetCell {
    int row = 0;  // from 1
    int col = 0;  // from 1
    std::string value;
};

class SheetFeed {
public:
    virtual ~SheetFeed() = default;
    // The worksheet titles, in feed order.
    virtual const std::vector<std::string>& Titles() const = 0;
    // The non-empty cells of one entry, row by row; false with `error` when it cannot be read.
    virtual bool Cells(std::size_t entry, std::vector<SheetCell>& out, std::string& error) const = 0;
};

class FolderSheetFeed : public SheetFeed {
public:
    // Lists the ".csv" files (any case of the extension) of the folder, sorted by file name.
    // A missing folder gives an empty feed and `error()` says why.
    explicit FolderSheetFeed(std::string folder);
    const std::vector<std::string>& Titles() const override { return titles_; }
    bool Cells(std::size_t entry, std::vector<SheetCell>& out, std::string& error) const override;
    const std::string& error() const { return error_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::vector<std::string> titles_, files_;
    std::string error_;
};

namespace csv {

// RFC 4180 text: fields split at commas, quoted fields may hold commas, quotes ("" inside) and
// line ends; lines end with LF or CRLF. A quote left open is an error.
bool Parse(std::string_view text, std::vector<std::vector<std::string>>& rows, std::string& error);
// Quotes a field only when it holds a comma, a quote, a line end or blanks at either end.
std::string Field(std::string_view value);
// Rows joined by LF, the last one ended too.
std::string Write(const std::vector<std::vector<std::string>>& rows);

}  // namespace csv
}  // namespace eng
