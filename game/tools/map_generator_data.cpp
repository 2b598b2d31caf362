/*
 * Turns the generator's JSON text into maps of sector rows and stops reading at the first row or
 * map that breaks a rule. A row is first read field by field, then checked against its place in
 * the list and the row before it, so rows have to be handled in order. Both steps report into one
 * Json_Fields object, whose ok() ends the loops and whose error() becomes the error of the result.
 * The accessors by type number let one loop check the four kinds.
 */
#include "game/tools/map_generator_data.h"

#include <sstream>

#include "game/world/json_fields.h"

namespace game {
namespace {

using nlohmann::json;
using Data = Map_Generator_Data::Map::Data;

// Indexed by the type numbers of Data::Ratio, so the order must match the arrays in the accessors
// below. CheckRow also appends a name to "minResourceLv" in its message, so the names must match
// the field endings.
constexpr const char* kKindNames[] = {"Tree", "Fruit", "Stone", "Marble"};

void ReadRow(Json_Fields& f, const json& j, const std::string& p, Data& d) {
    f.Read(j, p, "sector", d.sector);
    f.Read(j, p, "radius", d.radius);
    f.Read(j, p, "numberOfNodes", d.numberOfNodes);
    f.Read(j, p, "minResourceLvTree", d.minResourceLvTree);
    f.Read(j, p, "maxResourceLvTree", d.maxResourceLvTree);
    f.Read(j, p, "minResourceLvFruit", d.minResourceLvFruit);
    f.Read(j, p, "maxResourceLvFruit", d.maxResourceLvFruit);
    f.Read(j, p, "minResourceLvStone", d.minResourceLvStone);
    f.Read(j, p, "maxResourceLvStone", d.maxResourceLvStone);
    f.Read(j, p, "minResourceLvMarble", d.minResourceLvMarble);
    f.Read(j, p, "maxResourceLvMarble", d.maxResourceLvMarble);
    f.ReadOptional(j, p, "totalResources", d.totalResources);
    f.Read(j, p, "treeRatio", d.treeRatio);
    f.Read(j, p, "fruitsRatio", d.fruitsRatio);
    f.Read(j, p, "stoneRatio", d.stoneRatio);
    f.Read(j, p, "marbleRatio", d.marbleRatio);
}

// Streaming drops trailing zeros: 12.5 prints as 12.5, where std::to_string would give 12.500000.
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Returns at the first broken rule, so later checks can rely on the earlier ones. `previous` is
// null for the first row, which has no radius to exceed.
void CheckRow(Json_Fields& f, const std::string& p, const Data& d, int position, const Data* previous) {
    if (d.sector != position)
        return f.Fail(p + ".sector", "is " + std::to_string(d.sector) + ", rows must be sectors 0, 1, 2, ... in order");
    if (d.radius < 0) return f.Fail(p + ".radius", "must be 0 or more, got " + Num(d.radius));
    // Radii must grow strictly: after a sector of radius 3, another 3 fails and 3.5 passes.
    if (previous && d.radius <= previous->radius)
        return f.Fail(p + ".radius", "is " + Num(d.radius) + ", which leaves no ring outside sector " +
                                         std::to_string(previous->sector) + "'s radius " + Num(previous->radius));
    if (d.numberOfNodes < 0) return f.Fail(p + ".numberOfNodes", "must be 0 or more, got " + Num(d.numberOfNodes));
    for (int type = 0; type < 4; ++type) {
        std::string kind = kKindNames[type];
        if (d.Ratio(type) < 0) return f.Fail(p, kind + " ratio must be 0 or more, got " + std::to_string(d.Ratio(type)));
        if (d.Ratio(type) == 0) continue;  // the kind is absent, its levels do not matter
        int lo = d.MinLevel(type), hi = d.MaxLevel(type);
        if (lo < 1 || hi > 5 || lo > hi)
            return f.Fail(p, "levels of " + kind + " must satisfy 1 <= minResourceLv" + kind + " <= maxResourceLv" + kind +
                                 " <= 5, got " + std::to_string(lo) + " and " + std::to_string(hi));
    }
    // No ratio is negative here, so a sum of 0 means that all four are 0 and the nodes could not
    // be shared out. A sector with 0 nodes may have such ratios.
    if (d.numberOfNodes > 0 && d.SumRatio() <= 0)
        f.Fail(p, "asks for " + Num(d.numberOfNodes) + " nodes but the four ratios add up to 0");
}

}  // namespace

// A type outside 0 to 3 yields 0, which reads as an absent kind.
int Data::Ratio(int type) const {
    const int r[] = {treeRatio, fruitsRatio, stoneRatio, marbleRatio};
    return type >= 0 && type < 4 ? r[type] : 0;
}
int Data::MinLevel(int type) const {
    const int r[] = {minResourceLvTree, minResourceLvFruit, minResourceLvStone, minResourceLvMarble};
    return type >= 0 && type < 4 ? r[type] : 0;
}
int Data::MaxLevel(int type) const {
    const int r[] = {maxResourceLvTree, maxResourceLvFruit, maxResourceLvStone, maxResourceLvMarble};
    return type >= 0 && type < 4 ? r[type] : 0;
}

Map_Generator_Data_Result ParseMapGeneratorData(const std::string& text) {
    Map_Generator_Data_Result r;
    json root = json::parse(text, nullptr, false);
    // With exceptions turned off, the parser returns a discarded value for bad text instead of
    // throwing.
    if (root.is_discarded()) return {{}, "the map data is not valid JSON"};
    Json_Fields f;
    const json* maps = f.Array(root, "", "maps");
    for (size_t m = 0; maps && m < maps->size() && f.ok(); ++m) {
        std::string mp = "maps[" + std::to_string(m) + "]";
        Map_Generator_Data::Map map;
        f.Read((*maps)[m], mp, "mapNumber", map.mapNumber);
        if (f.ok() && map.mapNumber <= 0) f.Fail(mp + ".mapNumber", "must be 1 or more");
        const json* rows = f.Array((*maps)[m], mp, "datas");
        if (rows && rows->empty()) f.Fail(mp + ".datas", "has no sector");
        for (size_t i = 0; rows && i < rows->size() && f.ok(); ++i) {
            std::string p = "Map" + std::to_string(map.mapNumber) + " sector " + std::to_string(i);
            Data d;
            ReadRow(f, (*rows)[i], p, d);
            // The row is pushed only after its check, so back() is still the row before it.
            if (f.ok()) CheckRow(f, p, d, static_cast<int>(i), map.datas.empty() ? nullptr : &map.datas.back());
            map.datas.push_back(d);
        }
        r.data.maps.push_back(std::move(map));
    }
    // On failure the data keeps what was read so far, the faulty row included, so callers must
    // test ok() before using it.
    r.error = f.error();
    return r;
}

Map_Generator_Data_Result LoadMapGeneratorData(const std::string& path) {
    return LoadJsonFile<Map_Generator_Data_Result>(path, "map data", ParseMapGeneratorData);
}

}  // namespace game
