#pragma once
// Fetching a spreadsheet through the sheet feed and handing its worksheets to a Worksheet.
#include <string>
#include <string_view>

#include "engine/platform/sheet_feed.h"
#include "game/tools/gdd/worksheet.h"

namespace Wrenlow::Gdd {

struct Sync_Result {
    bool ok = false;
    std::string error;  // "Failed to sync with google data: " and why, when not ok
};

struct API {
    static constexpr const char* ServiceName = "GameDesignData";
    static constexpr const char* FailurePrefix = "Failed to sync with google data: ";

    // The folder of one spreadsheet under the sheets folder. The id comes from a setting, so it
    // must be a plain name (no separators, not "." or ".."); throws Sync_Error otherwise.
    static std::string SpreadsheetFolder(const std::string& sheetsRoot, std::string_view spreadsheetId);
    // Throws when the feed holds no worksheet, or two of one title.
    static void CheckFeed(const eng::SheetFeed& feed);
    static Sheet ReadSheet(const eng::SheetFeed& feed, std::size_t entry);
    static Sheets ReadAll(const eng::SheetFeed& feed);
    // Reads the whole feed in one call and parses it; failures are caught and described.
    static Sync_Result Sync(Worksheet& worksheet, const eng::SheetFeed& feed);
};

}  // namespace Wrenlow::Gdd
