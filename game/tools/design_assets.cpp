/*
 * Turns a Design_Set into the JSON texts of its assets and back. Load fills a set from a folder,
 * AssetTexts renders one as a map from file name to text without touching the disk, and Write puts
 * such a map into a folder. Because rendering and writing are apart, the import can check and
 * compare the texts before it commits them. Write accepts other name-to-text maps as well, which
 * is how the export stores its CSV sheets.
 */
#include "game/tools/design_assets.h"

#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "game/foundation/design_data.h"
#include "game/tools/gdd/numbers.h"

namespace game {
namespace {

std::string Pretty(const eng::Json& j) { return eng::json::DumpPretty(j) + "\n"; }
constexpr const char* kTempSuffix = ".import_tmp";

// The map asset keeps one sector a line, as it has always been written by hand.
std::string InlineRow(const eng::Json& row) {
    std::string out = "{";
    bool first = true;
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        out += "\"" + it.key() + "\": ";
        // Floats go through DecimalText, the formatter the sheet export uses too, instead of the
        // JSON library's own number output.
        out += it->is_number_float() ? Wrenlow::Gdd::DecimalText(it->get<float>()) : eng::json::Dump(*it);
    }
    return out + "}";
}

std::string MapsText(const Map_Generator_Data& data) {
    std::string out = "{\n  \"maps\": [";
    for (std::size_t m = 0; m < data.maps.size(); ++m) {
        const auto& map = data.maps[m];
        out += m ? ",\n" : "\n";
        out += "    {\"mapNumber\": " + std::to_string(map.mapNumber) + ", \"datas\": [";
        for (std::size_t i = 0; i < map.datas.size(); ++i)
            out += (i ? ",\n      " : "\n      ") + InlineRow(eng::json::ToJson(map.datas[i]));
        out += "\n    ]}";
    }
    return out + "\n  ]\n}\n";
}

}  // namespace

bool Design_Set::Load(const std::string& folder, Design_Set& out, std::string& error) {
    auto data = Design_Data::Load(folder, error);
    if (!data) return false;
    // `out` is filled before the maps are read, so after a false return it may hold new settings
    // beside old maps; use it only on true.
    out.game_Settings = *data->game_Settings;
    out.game_Database = *data->game_Database;
    Map_Generator_Data_Result maps = LoadMapGeneratorData(folder + "/" + kMapsFile);
    if (!maps.ok()) {
        error = maps.error;
        return false;
    }
    out.map_Generator_Data = std::move(maps.data);
    return true;
}

std::map<std::string, std::string> Design_Set::AssetTexts() const {
    // A separate JSON value, so the erasures below leave game_Database whole for the stamina and
    // unlock texts.
    eng::Json db = eng::json::ToJson(game_Database);
    db.erase("stamina_List");  // kept in their own assets
    db.erase("unlock_List");
    return {{Design_Data::kSettingsFile, Pretty(eng::json::ToJson(game_Settings))},
            {Design_Data::kDatabaseFile, Pretty(db)},
            {Design_Data::kStaminaFile, Pretty(eng::json::ToJson(game_Database.stamina_List))},
            {Design_Data::kUnlockFile, Pretty(eng::json::ToJson(game_Database.unlock_List))},
            {kMapsFile, MapsText(map_Generator_Data)}};
}

bool Design_Set::Write(const std::string& folder, const std::map<std::string, std::string>& texts, std::string& error) {
    eng::Files files(folder);
    // Goes over all entries, including temporary files not written yet or already renamed, so both
    // loops below can call it at any point.
    auto dropTemps = [&] {
        for (const auto& entry : texts) files.Delete(entry.first + kTempSuffix);
    };
    for (const auto& [name, text] : texts)
        if (!files.WriteText(name + kTempSuffix, text)) {
            error = "cannot write " + files.PathOf(name + kTempSuffix);
            dropTemps();
            return false;
        }
    for (const auto& entry : texts)
        if (!files.Rename(entry.first + kTempSuffix, entry.first)) {
            error = "cannot replace " + files.PathOf(entry.first);
            dropTemps();
            return false;
        }
    return true;
}

}  // namespace game
