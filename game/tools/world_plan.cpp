/*
 * Turns the generator's JSON text into a Generator_Config, checking ranges as it goes. The Read
 * functions share one Json_Fields, which carries the error, so the range checks test ok() first.
 * Settings are read before the world plans, and the plans in list order until one fails. After an
 * error the config may be partly filled, so callers must look at ok() before using it.
 */
#include "game/tools/world_plan.h"


#include "game/world/json_fields.h"

namespace game {
namespace {

using nlohmann::json;

// Check runs once the gaps are in s, so the caller fills the other settings it needs, such as
// radius, beforehand.
void ReadGaps(Json_Fields& f, const json& j, const std::string& p, Map_Generator_Settings& s) {
    f.ReadOptional(j, p, "gridGapLv1", s.gridGapLv1);
    f.ReadOptional(j, p, "gridGapLv2", s.gridGapLv2);
    f.ReadOptional(j, p, "gridGapLv3", s.gridGapLv3);
    f.ReadOptional(j, p, "bushVsOtherMinGap", s.bushVsOtherMinGap);
    f.ReadOptional(j, p, "bushLargeVsOtherMinGap", s.bushLargeVsOtherMinGap);
    f.ReadOptional(j, p, "stoneAndCopperVsOtherMinGap", s.stoneAndCopperVsOtherMinGap);
    f.ReadOptional(j, p, "treeLv1AndLv2VsOtherMinGap", s.treeLv1AndLv2VsOtherMinGap);
    if (f.ok())
        if (std::string e = s.Check(); !e.empty()) f.Fail(p, e);
}

void ReadSettings(Json_Fields& f, const json& root, Generator_Config& c) {
    Map_Generator_Settings& s = c.settings;
    const json* j = f.Object(root, "", "settings");
    if (!j) return;
    const std::string p = "settings";
    f.ReadOptional(*j, p, "radius", s.radius);
    f.ReadOptional(*j, p, "previousZoneAdditionalRadius", s.previousZoneAdditionalRadius);
    f.ReadOptional(*j, p, "specialLocationMinGap", s.specialLocationMinGap);
    ReadGaps(f, *j, p, s);
    // Copied before the returns below: without a denseSettings object both sets are equal, and one
    // that names only gridGapLv1 changes that gap alone.
    c.denseSettings = s;
    if (!f.ok() || !root.contains("denseSettings")) return;
    const json* d = f.Object(root, "", "denseSettings");
    if (!d) return;
    f.Read(*d, "denseSettings", "fromZone", c.denseFromZone);
    // Zone 0 is refused, so at least that zone keeps the gaps of the plain settings.
    if (f.ok() && c.denseFromZone < 1) f.Fail("denseSettings.fromZone", "must be 1 or more");
    ReadGaps(f, *d, "denseSettings", c.denseSettings);
}

void ReadNames(Json_Fields& f, const json& j, const std::string& p, const char* key, std::vector<std::string>& out) {
    const json* list = f.Array(j, p, key);
    // A null list skips the loop, and an error ends it, leaving the names read so far in out.
    for (size_t i = 0; list && i < list->size() && f.ok(); ++i) {
        if (!(*list)[i].is_string()) return f.Fail(p + "." + key, "holds a value that is not a text");
        out.push_back((*list)[i].get<std::string>());
    }
}

World_Plan ReadPlan(Json_Fields& f, const json& j, const std::string& p) {
    World_Plan w;
    f.Read(j, p, "world", w.world);
    f.Read(j, p, "mapNumber", w.mapNumber);
    f.Read(j, p, "groundTile", w.groundTile);
    f.ReadOptional(j, p, "groundMargin", w.groundMargin);
    f.Read(j, p, "houses", w.houses);
    f.Read(j, p, "buildings", w.buildings);
    f.Read(j, p, "decorations", w.decorations);
    f.Read(j, p, "farms", w.farms);
    f.ReadOptional(j, p, "plotsPerFarm", w.plotsPerFarm);
    f.Read(j, p, "treasureHoles", w.treasureHoles);
    f.Read(j, p, "lakes", w.lakes);
    f.Read(j, p, "cliffs", w.cliffs);
    f.ReadOptional(j, p, "copperGateRange", w.copperGateRange);
    f.ReadOptional(j, p, "placesWithinZone", w.placesWithinZone);
    ReadNames(f, j, p, "bosses", w.bosses);
    ReadNames(f, j, p, "landmarks", w.landmarks);
    // mapNumber is an index, not a count, but shares the limit: 64 passes and 65 is refused.
    const int counts[] = {w.houses, w.buildings, w.decorations, w.farms, w.treasureHoles, w.lakes, w.cliffs, w.mapNumber};
    for (int c : counts)
        if (f.ok() && (c < 0 || c > 64)) f.Fail(p, "counts must be 0 to 64, got " + std::to_string(c));
    if (f.ok() && (w.plotsPerFarm < 1 || w.plotsPerFarm > 9)) f.Fail(p + ".plotsPerFarm", "must be 1 to 9");
    if (f.ok() && w.placesWithinZone < -1) f.Fail(p + ".placesWithinZone", "must be a zone (0 or more) or -1");
    return w;
}

}  // namespace

// The pointer leads into worlds, so it holds only until that vector changes. If two plans share a
// number, the first is found.
const World_Plan* Generator_Config::Find(int world) const {
    for (const auto& w : worlds)
        if (w.world == world) return &w;
    return nullptr;
}

Generator_Config_Result ParseGeneratorConfig(const std::string& text) {
    Generator_Config_Result r;
    // With false as the last argument the parser returns a discarded value on bad JSON instead of
    // throwing.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return {{}, "the generator settings are not valid JSON"};
    Json_Fields f;
    ReadSettings(f, root, r.config);
    const json* worlds = f.Array(root, "", "worlds");
    // The index goes into the path, so an error in the third plan is reported under worlds[2].
    for (size_t i = 0; worlds && i < worlds->size() && f.ok(); ++i)
        r.config.worlds.push_back(ReadPlan(f, (*worlds)[i], "worlds[" + std::to_string(i) + "]"));
    r.error = f.error();
    return r;
}

Generator_Config_Result LoadGeneratorConfig(const std::string& path) {
    return LoadJsonFile<Generator_Config_Result>(path, "generator settings", ParseGeneratorConfig);
}

}  // namespace game
