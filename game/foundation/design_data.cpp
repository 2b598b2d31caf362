/*
 * Fills one Design_Data from four JSON assets and hands it out only when all four load. Load
 * chains the LoadAsset calls with a short-circuiting condition, so the first failure stops the
 * rest and its message is the one left in error.
 */
#include "game/foundation/design_data.h"

#include "engine/platform/content.h"
#include "engine/platform/files.h"
#include "engine/platform/json_tape.h"

namespace game {
namespace {

// On failure out may already be partly overwritten, so the caller has to discard it. The names in
// filledElsewhere are passed to the missing-field check as ones this file need not hold.
template <class T>
bool LoadAsset(const eng::Files& folder, const char* name, T& out, std::string& error,
               std::initializer_list<std::string_view> filledElsewhere = {}) {
    auto text = folder.ReadText(name);
    if (!text) {
        error = "design asset " + folder.PathOf(name) + " is missing";
        return false;
    }
    eng::json::Tape j;
    eng::json::ReadStatus st = j.Parse(*text);
    // Runs only after a good parse. The result lands in the same st, so one test below covers both
    // steps.
    if (st) st = eng::json::Overwrite(j, out);
    if (!st) {
        error = "design asset " + folder.PathOf(name) + " is damaged: " + st.error;
        return false;
    }
    if (st.mismatches > 0) {
        error = "design asset " + folder.PathOf(name) + " has " + std::to_string(st.mismatches) +
                " values of the wrong kind (see the log)";
        return false;
    }
    // Without this check an absent field would silently keep its default value.
    if (const std::string missing = eng::json::MissingField<T>(j, filledElsewhere); !missing.empty()) {
        error = "design asset " + folder.PathOf(name) + " lacks the field '" + missing + "'";
        return false;
    }
    return true;
}

}  // namespace

std::string Design_Data::DefaultFolder() { return eng::Content::Path("design"); }

std::shared_ptr<Design_Data> Design_Data::Load(const std::string& folder, std::string& error) {
    const eng::Files files(folder);
    auto data = std::make_shared<Design_Data>();
    data->game_Settings = std::make_shared<Game_Settings>();
    data->game_Database = std::make_shared<Game_Database>();
    Game_Database& db = *data->game_Database;
    // The database's two lists come from their own files.
    if (!LoadAsset(files, kSettingsFile, *data->game_Settings, error) ||
        !LoadAsset(files, kDatabaseFile, db, error, {"stamina_List", "unlock_List"}) ||
        !LoadAsset(files, kStaminaFile, db.stamina_List, error) || !LoadAsset(files, kUnlockFile, db.unlock_List, error))
        return nullptr;
    return data;
}

}  // namespace game
