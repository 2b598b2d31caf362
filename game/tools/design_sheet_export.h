#pragma once
// The design data written out as the designer's sheets, one table per worksheet, in the very
// layout the import reads. Throws std::invalid_argument for a value the sheets cannot hold.
#include <map>
#include <string>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/tools/design_sheet_cells.h"
#include "game/tools/map_generator_data.h"

namespace game::design_sheets {

using Workbook = std::map<std::string, Table>;

void ExportBeastSheets(const Game_Database& db, Workbook& out);
void ExportOrderSheets(const Game_Database& db, Workbook& out);
void ExportVisitorSheets(const Game_Database& db, Workbook& out);
void ExportMapSheets(const Map_Generator_Data& maps, Workbook& out);
void ExportOfferSheet(const Game_Database& db, Workbook& out);
void ExportSettingsSheet(const Game_Settings& settings, Workbook& out);

}  // namespace game::design_sheets
