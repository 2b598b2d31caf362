/*
 * Serves a folder of CSV files as numbered worksheets and holds the CSV reader and writer. The
 * constructor lists the folder once; Cells opens and parses a file anew on each call, then turns
 * the parsed grid into numbered cells. Failures are returned as text, by error() for the listing
 * and by the out parameter for a read.
 */
#include "engine/platform/sheet_feed.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;

namespace {

bool IsCsv(const fs::path& p) {
    std::string ext = p.extension().string();
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".csv";
}

}  // namespace

FolderSheetFeed::FolderSheetFeed(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) {
        error_ = "the sheets folder " + folder_ + " does not exist";
        return;
    }
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder_, ec))
        if (e.is_regular_file(ec) && IsCsv(e.path())) found.push_back(e.path());
    if (ec) error_ = "the sheets folder " + folder_ + " cannot be listed: " + ec.message();
    // Directory iteration has no set order; sorting gives each sheet the same entry number for the
    // same set of files.
    std::sort(found.begin(), found.end());
    for (const fs::path& p : found) {
        // Both lists grow together, so one entry number picks the title and its file.
        titles_.push_back(p.stem().string());
        files_.push_back(p.string());
    }
}

bool FolderSheetFeed::Cells(std::size_t entry, std::vector<SheetCell>& out, std::string& error) const {
    out.clear();
    if (entry >= files_.size()) {
        error = "no worksheet number " + std::to_string(entry + 1);
        return false;
    }
    // Binary mode leaves line ends untouched for the parser, which handles CRLF itself.
    std::ifstream in(files_[entry], std::ios::binary);
    if (!in) {
        error = "cannot open " + files_[entry];
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    std::vector<std::vector<std::string>> rows;
    std::string why;
    if (!csv::Parse(buf.str(), rows, why)) {
        error = files_[entry] + ": " + why;
        return false;
    }
    // Skipped blanks still count in the numbering: the row "a,,b" gives columns 1 and 3.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) out.push_back({static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]});
    return true;
}

namespace csv {

bool Parse(std::string_view text, std::vector<std::vector<std::string>>& rows, std::string& error) {
    rows.clear();
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's BOM
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, fieldStarted = false;
    int line = 1;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one and the field goes on. A single quote closes it,
                // but fieldStarted stays true, so an empty quoted field at the end of the text
                // still makes a row.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"' && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            endRow();
            ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        // The count includes line ends inside the quotes, so this is the last line reached; the
        // opening quote is there or earlier.
        error = "a quoted field that starts by line " + std::to_string(line) + " is never closed";
        rows.clear();
        return false;
    }
    // Adds a last row that has no line end. After "a\n" nothing is pending and no extra row
    // appears, while "a," still gets its empty second field.
    if (fieldStarted || !field.empty() || !row.empty()) endRow();
    return true;
}

std::string Field(std::string_view value) {
    const bool needsQuotes = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                             (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!needsQuotes) return std::string(value);
    std::string out = "\"";
    for (char c : value) {
        // Inner quotes are doubled, as Parse expects: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string Write(const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c) out += ',';
            out += Field(row[c]);
        }
        out += '\n';
    }
    return out;
}

}  // namespace csv
}  // namespace eng
