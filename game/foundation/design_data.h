#pragma once
// The design data objects, loaded at start from the JSON assets in content/design/ and only read
// during play. A missing or damaged asset, or one that lacks a field, is an error naming the file
// (and the field): the game does not start on half its data.
#include <memory>
#include <string>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"

namespace game {

struct Design_Data {
    std::shared_ptr<Game_Settings> game_Settings;
    std::shared_ptr<Game_Database> game_Database;

    static constexpr const char* kSettingsFile = "game_settings.json";
    static constexpr const char* kDatabaseFile = "game_database.json";
    static constexpr const char* kStaminaFile = "stamina_list.json";
    static constexpr const char* kUnlockFile = "unlock_list.json";

    // Loads every asset of the folder; on failure `error` names the file and the reason.
    static std::shared_ptr<Design_Data> Load(const std::string& folder, std::string& error);
    static std::string DefaultFolder();
};

}  // namespace game
