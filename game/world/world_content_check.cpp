/*
 * Checks the prefab names of the game database, then the node design data, then the numbered world
 * layouts, and stops at the first problem. The uids read from the design data form the known set
 * that the layouts' template names are looked up in, so that file has to be read before them. An
 * empty string means no problem; other text is the message passed up to the caller.
 */
#include "game/world/world_content_check.h"

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "game/world/node_templates.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/world_layout.h"

namespace game {
namespace {

std::string CheckPrefabs(const Game_Database& db) {
    const std::pair<const char*, const std::string*> prefabs[] = {
        {"treePrefab", &db.treePrefab}, {"bushPrefab", &db.bushPrefab}, {"rockPrefab", &db.rockPrefab},
        {"copperPrefab", &db.copperPrefab}};
    for (const auto& [field, name] : prefabs)
        if (!IsNodeTemplate(*name)) return std::string(field) + " '" + *name + "' is no node template";
    return "";
}

// The layout's first node whose template the design data lacks.
std::string UnknownTemplate(const World_Layout& w, const std::set<std::string>& known) {
    auto unknown = [&](const std::string& where, const std::string& name) {
        if (known.count(name)) return std::string();
        return where + ".template: '" + name + "' is not in the node templates of object_resources_datas.json";
    };
    std::string found;
    // found doubles as the stop flag: each loop runs only while it is empty, so a bad zone marker
    // is reported before a bad site, and a site before a special place.
    for (std::size_t z = 0; z < w.zones.size() && found.empty(); ++z)
        for (std::size_t m = 0; m < w.zones[z].markers.size() && found.empty(); ++m)
            found = unknown("zones[" + std::to_string(z) + "].markers[" + std::to_string(m) + "]",
                            w.zones[z].markers[m].nodeTemplate);
    for (std::size_t i = 0; i < w.sites.size() && found.empty(); ++i)
        found = unknown("sites[" + std::to_string(i) + "]", w.sites[i].nodeTemplate);
    for (std::size_t i = 0; i < w.specialPlaces.size() && found.empty(); ++i)
        found = unknown("specialPlaces[" + std::to_string(i) + "]", w.specialPlaces[i].nodeTemplate);
    return found;
}

}  // namespace

std::string CheckWorldContent(const std::string& contentDir, const Game_Database& db, Read_World_Layouts* read) {
    if (std::string e = CheckPrefabs(db); !e.empty()) return "design asset game_database.json: " + e;
    std::vector<Object_Resources_Data> datas;
    std::string error;
    if (!Object_Resources_Data_Library::Read(contentDir + "/design/object_resources_datas.json", datas, error))
        return error;
    std::set<std::string> known;
    for (const Object_Resources_Data& d : datas) known.insert(d.uid);
    for (int n = 1;; ++n) {
        const std::string path = contentDir + "/worlds/world" + std::to_string(n) + ".json";
        // World numbers have to run without a gap: with world1 and world2 present and no world3,
        // the check ends at n = 3 and looks at no later number. Only a missing world1 is an error.
        if (!std::filesystem::exists(path)) return n == 1 ? "world layout " + path + " is missing" : "";
        World_Layout_Result layout = LoadWorldLayout(path);
        if (!layout.ok()) return layout.error;
        if (std::string e = UnknownTemplate(layout.layout, known); !e.empty())
            return "world layout '" + path + "': " + e;
        // Moved out only after the check above has used it. Layouts stored before a later one
        // fails stay in read.
        if (read) (*read)[path] = std::move(layout.layout);
    }
}

}  // namespace game
