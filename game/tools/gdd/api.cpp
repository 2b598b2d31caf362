/*
 * Turns a sheet feed into a map of sheets keyed by title and passes it to a worksheet's parser.
 * Sync goes through ReadAll, which checks the titles before it reads the entries by index. A
 * Sync_Error from any of these steps, the parser included, is logged and comes back in the result;
 * other exceptions pass through.
 */
#include "game/tools/gdd/api.h"

#include <set>

#include "engine/core/log.h"

namespace Wrenlow::Gdd {

std::string API::SpreadsheetFolder(const std::string& sheetsRoot, std::string_view id) {
    // The length 4 puts the '\0' into the set of refused characters; without it the view would end
    // after the colon.
    const bool plain = !id.empty() && id != "." && id != ".." &&
                       id.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
    if (!plain) throw Sync_Error("the spreadsheet id '" + std::string(id) + "' is not a plain folder name");
    return sheetsRoot + "/" + std::string(id);
}

void API::CheckFeed(const eng::SheetFeed& feed) {
    if (feed.Titles().empty()) throw Sync_Error("Please check if spreadsheet is published to web and its ID is OK");
    std::set<std::string> seen;
    for (const std::string& t : feed.Titles())
        if (!seen.insert(t).second) throw Sync_Error("two worksheets are titled '" + t + "'");
}

Sheet API::ReadSheet(const eng::SheetFeed& feed, std::size_t entry) {
    std::vector<eng::SheetCell> cells;
    std::string error;
    if (!feed.Cells(entry, cells, error)) throw Sync_Error(error);
    return Sheet(feed.Titles()[entry], cells);
}

Sheets API::ReadAll(const eng::SheetFeed& feed) {
    CheckFeed(feed);
    Sheets sheets;
    // emplace would silently drop a second sheet of the same title, so CheckFeed has to come
    // first.
    for (std::size_t i = 0; i < feed.Titles().size(); ++i) sheets.emplace(feed.Titles()[i], ReadSheet(feed, i));
    return sheets;
}

Sync_Result API::Sync(Worksheet& worksheet, const eng::SheetFeed& feed) {
    try {
        worksheet.OnSynced(ReadAll(feed));
        return {true, ""};
    } catch (const Sync_Error& e) {
        Sync_Result r{false, std::string(FailurePrefix) + e.what()};
        eng::Log::Error(r.error);
        return r;
    }
}

}  // namespace Wrenlow::Gdd
