#pragma once
// The whole design data as one set: what the import reads into and the JSON assets of
// content/design/ it writes. The map generator's sectors live in their own asset.
#include <map>
#include <string>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/tools/map_generator_data.h"

namespace game {

struct Design_Set {
    Game_Settings game_Settings;
    Game_Database game_Database;
    Map_Generator_Data map_Generator_Data;

    static constexpr const char* kMapsFile = "maps.json";

    // Loads the design assets of a folder; false with `error` naming the file.
    static bool Load(const std::string& folder, Design_Set& out, std::string& error);
    // File name -> text, in the form of the shipped assets.
    std::map<std::string, std::string> AssetTexts() const;
    // Writes every asset: all temporary files first, then the renames, so a failure before the
    // renames leaves the folder as it was.
    static bool Write(const std::string& folder, const std::map<std::string, std::string>& texts, std::string& error);
};

}  // namespace game
