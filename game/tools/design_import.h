#pragma once
// The design import's entry points. The sheets are read over a staging copy of the design data;
// only when every sheet has been read is the copy written to content/design/ (and, in a running
// game, swapped into the game's data). A failed import changes nothing.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "game/tools/design_assets.h"
#include "game/tools/gdd/worksheet.h"

namespace eng {
class Entity;
}

namespace game {

struct Design_Data;
struct Save;

struct Design_Import_Paths {
    std::string sheetsRoot;    // holds one folder of CSV sheets per spreadsheet id
    std::string designFolder;  // the JSON assets
};

struct Design_Import_Outcome {
    bool ok = false;
    std::string error;  // "Failed to sync with google data: " and why
    Design_Set staged;
    std::map<std::string, std::string> texts;  // asset file -> new text
    std::vector<std::string> warnings;         // cells read as 0, by sheet, row and column
};

class Design_Import {
public:
    // The sheets of the main spreadsheet that the spreadsheet `id` lacks, as "id/Title.csv"
    // joined by ", " ("id/" alone when it has no folder); empty when it has them all.
    static std::string MissingSheets(const Design_Import_Paths& paths, const std::string& id);
    // The sheets over a copy of `current`.
    static Design_Import_Outcome Stage(const Design_Set& current, const Wrenlow::Gdd::Sheets& sheets, const Save* save);
    // The folder of the chosen spreadsheet; empty with `error` for an id that is no plain name.
    static std::string SheetsFolder(const Design_Import_Paths& paths, const Save* save, std::string& error);
    // Writes the staged assets; `summary` lists each file as changed or unchanged.
    static bool Commit(const Design_Import_Outcome& outcome, const std::string& designFolder, std::string& summary,
                       std::string& error);

    // Inside a running game: the game speed goes to 0 and saving pauses while the sheets are read
    // one per frame; on success the live data is replaced, the assets written and
    // Sheet_Sync::onSynced raised (whoever hears it reloads the scene); on failure the speed and
    // the saving come back and the error is logged.
    static void SyncAll(eng::Entity& host, Design_Data& live, const Save* save, const Design_Import_Paths& paths);
};

// `village --import-design [--sheets DIR]`; returns the exit code.
int RunImportDesign(const Design_Import_Paths& paths, std::ostream& out, std::ostream& err);
// `village --export-design [--sheets DIR]`: writes the design data as the designer's sheets.
int RunExportDesign(const Design_Import_Paths& paths, std::ostream& out, std::ostream& err);

}  // namespace game
