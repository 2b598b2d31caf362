/*
 * Moves design data between the CSV sheets and the JSON assets, from the command line or inside a
 * running game. An import loads the assets, lets Stage read the sheets over a copy and check the
 * result, and calls Commit once the outcome is ok; the running game then also swaps the copy into
 * its live data. An export goes the other way and builds the workbook in memory before it writes a
 * file. While SyncAll is reading, speedBeforeImport and two Debugger fields hold the paused state
 * that a failure has to undo.
 */
#include "game/tools/design_import.h"

#include <filesystem>
#include <ostream>

#include "engine/core/log.h"
#include "engine/core/static_registry.h"
#include "engine/platform/files.h"
#include "engine/platform/sheet_feed.h"
#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"
#include "game/foundation/design_data.h"
#include "game/foundation/save.h"
#include "game/tools/design_links.h"
#include "game/tools/design_sheet_export.h"
#include "game/tools/gdd/api.h"
#include "game/tools/gdd/sync_warnings.h"
#include "game/tools/sheet_sync.h"
#include "game/tools/sheet_sync_progress_bar.h"

namespace game {
namespace {

using Wrenlow::Gdd::API;
using Wrenlow::Gdd::Sync_Error;

design_sheets::Workbook ExportAll(const Design_Set& set) {
    design_sheets::Workbook book;
    design_sheets::ExportBeastSheets(set.game_Database, book);
    design_sheets::ExportOrderSheets(set.game_Database, book);
    design_sheets::ExportVisitorSheets(set.game_Database, book);
    design_sheets::ExportMapSheets(set.map_Generator_Data, book);
    design_sheets::ExportOfferSheet(set.game_Database, book);
    design_sheets::ExportSettingsSheet(set.game_Settings, book);
    return book;
}

// Staged as the import's assets are: every sheet is written beside its old one first, and only
// then do they replace the old ones, so a full disk leaves the folder as it was.
bool WriteSheets(const design_sheets::Workbook& book, const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::map<std::string, std::string> texts;
    // The title becomes the file name, so the sheet Game_Settings is stored as Game_Settings.csv,
    // the form of name MissingSheets looks for.
    for (const auto& [title, table] : book) texts[title + ".csv"] = eng::csv::Write(table);
    return Design_Set::Write(folder, texts, error);
}

// The game speed to give back when an import fails; below 0 while none runs.
eng::Static<float> speedBeforeImport{-1.f};

// Assigns through the pointers, so code that already holds them sees the new data. The database's
// `save` pointer belongs to the running game and not to the design; the assignment would overwrite
// it with the staged one, so it is carried across.
void ReplaceLive(Design_Data& live, const Design_Set& staged) {
    *live.game_Settings = staged.game_Settings;
    const Save* save = live.game_Database->save;
    *live.game_Database = staged.game_Database;
    live.game_Database->save = save;
}

}  // namespace

Design_Import_Outcome Design_Import::Stage(const Design_Set& current, const Wrenlow::Gdd::Sheets& sheets,
                                           const Save* save) {
    Design_Import_Outcome out;
    out.staged = current;
    Sheet_Sync sync;
    // Sheet_Sync gets pointers into out.staged, so the sheets are read straight into the copy and
    // `current` stays as it was.
    sync.game_Settings = &out.staged.game_Settings;
    sync.game_Database = &out.staged.game_Database;
    sync.map_Generator_Data = &out.staged.map_Generator_Data;
    sync.save = save;
    Wrenlow::Gdd::Sync_Warnings::Take();  // only this import's
    try {
        sync.OnSynced(sheets);
        // Has to follow OnSynced, because it judges the links as the sheets have just set them.
        if (const std::string why = DesignLinksError(out.staged.game_Settings.gameSettingData); !why.empty())
            throw Sync_Error(why);
        // Rendered before the last check, since the map check parses the very text that Commit
        // would write, not the struct it came from.
        out.texts = out.staged.AssetTexts();
        // The map generator refuses sectors it cannot lay out; so does the import.
        Map_Generator_Data_Result maps = ParseMapGeneratorData(out.texts.at(Design_Set::kMapsFile));
        if (!maps.ok()) throw Sync_Error("the map sheets: " + maps.error);
    } catch (const Sync_Error& e) {
        // `ok` stays false, yet `staged` may be half read and `texts` may already be filled when
        // the map check fails, so callers must test `ok` before using either.
        out.error = std::string(API::FailurePrefix) + e.what();
        out.warnings = Wrenlow::Gdd::Sync_Warnings::Take();
        return out;
    }
    out.warnings = Wrenlow::Gdd::Sync_Warnings::Take();
    out.ok = true;
    return out;
}

std::string Design_Import::SheetsFolder(const Design_Import_Paths& paths, const Save* save, std::string& error) {
    Sheet_Sync sync;
    sync.save = save;
    try {
        return API::SpreadsheetFolder(paths.sheetsRoot, sync.spreadsheetId());
    } catch (const Sync_Error& e) {
        error = std::string(API::FailurePrefix) + e.what();
        return "";
    }
}

// A default Sheet_Sync names the main spreadsheet, whose titles are the list to match. Only the
// presence of the files is tested, not their content, and a file that cannot be examined counts as
// missing.
std::string Design_Import::MissingSheets(const Design_Import_Paths& paths, const std::string& id) {
    const std::filesystem::path folder = std::filesystem::path(paths.sheetsRoot) / id;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return id + "/";
    const eng::FolderSheetFeed main((std::filesystem::path(paths.sheetsRoot) / Sheet_Sync{}.draumSheet).string());
    std::string missing;
    for (const std::string& title : main.Titles())
        if (!std::filesystem::exists(folder / (title + ".csv"), ec))
            missing += (missing.empty() ? "" : ", ") + id + "/" + title + ".csv";
    return missing;
}

// Compares with the files on disk before writing, since afterwards the old texts are gone. A file
// with no old text counts as changed. `outcome.ok` is not tested here; that is up to the caller.
bool Design_Import::Commit(const Design_Import_Outcome& outcome, const std::string& designFolder, std::string& summary,
                           std::string& error) {
    const eng::Files files(designFolder);
    summary.clear();
    for (const auto& [name, text] : outcome.texts) {
        auto old = files.ReadText(name);
        summary += "  " + name + (old && *old == text ? " unchanged\n" : " changed\n");
    }
    return Design_Set::Write(designFolder, outcome.texts, error);
}

void Design_Import::SyncAll(eng::Entity& host, Design_Data& live, const Save* save, const Design_Import_Paths& paths) {
    std::string error;
    const std::string folder = SheetsFolder(paths, save, error);
    auto feed = std::make_shared<eng::FolderSheetFeed>(folder);
    if (folder.empty() || !feed->error().empty()) {
        // An empty folder means SheetsFolder failed and its text already carries the prefix; the
        // feed's own error does not, so it is added here.
        const std::string why = folder.empty() ? error : std::string(API::FailurePrefix) + feed->error();
        eng::Log::Error(why);
        return Sheet_Sync::onSyncFailed.Invoke(why);
    }
    // A second import while one is reading replaces it; the speed to give back stays the one
    // from before the first.
    if (speedBeforeImport.get() < 0) speedBeforeImport = Debugger::realSpeedChange.get();
    // Must come after the speed is stored. With a speed of 2, the first import stores 2 and sets
    // 0; a second one finds 2 stored, which is not below 0, and keeps it instead of storing the
    // paused 0.
    Debugger::realSpeedChange = 0.f;
    Debugger::isReloadingScene = true;
    // Shared by failures while reading and failures in the callback below. The stored speed is
    // given back before it is reset to -1, which marks that no import is running.
    auto restore = [](const std::string& why) {
        Debugger::realSpeedChange = speedBeforeImport.get();
        speedBeforeImport = -1.f;
        Debugger::isReloadingScene = false;
        eng::Log::Error(why);
        Sheet_Sync::onSyncFailed.Invoke(why);
    };
    auto* bar = host.GetComponent<Sheet_Sync_Progress_Bar>();
    if (!bar) bar = &host.AddComponent<Sheet_Sync_Progress_Bar>();
    // The callback keeps `live` by reference and `save` as a plain pointer, so both must outlive
    // the reading; `paths` is copied.
    bar->Parse(feed,
               [&live, save, paths, restore](const Wrenlow::Gdd::Sheets& sheets) {
                   // Starts from the assets on disk, not from the live data, so whatever the
                   // sheets do not set keeps its value from the files.
                   Design_Set current;
                   std::string why, summary;
                   if (!Design_Set::Load(paths.designFolder, current, why)) return restore(why);
                   Design_Import_Outcome outcome = Stage(current, sheets, save);
                   for (const std::string& w : outcome.warnings) eng::Log::Warning(w);
                   if (!outcome.ok) return restore(outcome.error);
                   // Disk first, then memory: when the write fails, the live data is still the old
                   // one and the game can go on with it.
                   if (!Commit(outcome, paths.designFolder, summary, why)) return restore(why);
                   ReplaceLive(live, outcome.staged);
                   speedBeforeImport = -1.f;  // the game stands still until the scene reloads
                   Sheet_Sync::onSynced.Invoke();
               },
               restore);
}

int RunImportDesign(const Design_Import_Paths& paths, std::ostream& out, std::ostream& err) {
    Design_Set current;
    std::string error, summary;
    if (!Design_Set::Load(paths.designFolder, current, error)) {
        err << "import-design: " << error << "\n";
        return 1;
    }
    const std::string folder = Design_Import::SheetsFolder(paths, nullptr, error);
    if (folder.empty()) {
        err << "import-design: " << error << "\n";
        return 1;
    }
    const eng::FolderSheetFeed feed(folder);
    Design_Import_Outcome outcome;
    try {
        outcome = Design_Import::Stage(current, API::ReadAll(feed), nullptr);
    } catch (const Sync_Error& e) {
        // Stage turns its own Sync_Error into an outcome, so this one comes from ReadAll; the
        // outcome then still has its default `ok` of false and takes the failure path below.
        outcome.error = std::string(API::FailurePrefix) + e.what();
    }
    for (const std::string& w : outcome.warnings) err << "import-design: warning: " << w << "\n";
    if (!outcome.ok) {
        err << "import-design: " << outcome.error << (feed.error().empty() ? "" : " (" + feed.error() + ")")
            << "\nNothing was written.\n";
        return 1;
    }
    if (!Design_Import::Commit(outcome, paths.designFolder, summary, error)) {
        err << "import-design: " << error << "\nNothing was written.\n";
        return 1;
    }
    out << "Imported " << feed.Titles().size() << " sheets from " << folder << " into " << paths.designFolder << ":\n"
        << summary;
    return 0;
}

int RunExportDesign(const Design_Import_Paths& paths, std::ostream& out, std::ostream& err) {
    Design_Set current;
    std::string error;
    if (!Design_Set::Load(paths.designFolder, current, error)) {
        err << "export-design: " << error << "\n";
        return 1;
    }
    const std::string folder = Design_Import::SheetsFolder(paths, nullptr, error);
    if (folder.empty()) {
        err << "export-design: " << error << "\n";
        return 1;
    }
    design_sheets::Workbook book;
    try {
        // The whole book is built before the first file is written, so a value the sheets cannot
        // hold, such as 2.5 in a whole-number column, ends the export with the folder untouched.
        book = ExportAll(current);
    } catch (const std::invalid_argument& e) {
        err << "export-design: " << e.what() << "\n";
        return 1;
    }
    if (!WriteSheets(book, folder, error)) {
        err << "export-design: " << error << "\nNo sheet was changed.\n";
        return 1;
    }
    out << "Exported " << book.size() << " sheets to " << folder << "\n";
    return 0;
}

}  // namespace game
