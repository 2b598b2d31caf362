/*
 * Runs one map generator operation by name and turns its outcome into an exit code. RunMapTool
 * looks the name up in a fixed table, loads the layout for every operation but reset, and passes
 * it to that operation's function. Reports go to `out`, while failure messages go to `err` with
 * the prefix "village: ". The deleting operations change the loaded layout in memory and then
 * write it as JSON to the request's output path. The small query functions read the same table, so
 * a caller can check its arguments before starting a run.
 */
#include "game/tools/map_tool_command.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "game/foundation/object_resources_data.h"
#include "game/tools/map_generator.h"
#include "game/tools/map_generator_data.h"
#include "game/tools/tool_output.h"
#include "game/tools/world_plan.h"
#include "game/world/layout_navigation.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/world_layout.h"

namespace game {
namespace {

constexpr float kSecPerRadius = 7;     // the walk test's seconds
constexpr float kWalkTestReach = 50;   // its target, east of the King

struct Operation {
    const char* name;
    bool layout, zone, writes;
};
// One row per operation: name, needs a layout, needs a zone, writes a file. The dispatch in
// RunMapTool is separate, so a new row also needs a branch there.
constexpr Operation kOperations[] = {
    {"walk-test", true, false, false},       {"null-check", true, false, false},
    {"zone-folder", true, true, false},      {"delete-zone", true, true, true},
    {"delete-all-zones", true, false, true}, {"reset", false, false, true}};

// The pointer leads into the constant table, so it stays valid for the whole run; an unknown name
// gives null.
const Operation* Find(const std::string& name) {
    for (const Operation& o : kOperations)
        if (name == o.name) return &o;
    return nullptr;
}

std::string ZoneName(int zone) {
    return "zone_" + std::to_string(zone);
}

// The first zone named after the index, as the generator's folders are found.
Layout_Zone* GetZoneFolder(World_Layout& layout, int zone) {
    // The result points into layout.zones itself, so clearing its markers changes the layout that
    // is written later. It holds only as long as the vector is not resized.
    auto it = std::find_if(layout.zones.begin(), layout.zones.end(),
                           [&](const Layout_Zone& z) { return z.name == ZoneName(zone); });
    return it == layout.zones.end() ? nullptr : &*it;
}

std::string FolderIsNull(int zone) {
    return "Zone " + std::to_string(zone) + " folder is null";
}

// The walk unit as the editor's walk test measures it: how far east of the King a worker at the
// design's base speed stands after the test's seconds, rounded up.
void WalkUnit(const Layout_Navigation& nav, const World_Layout& layout, const std::string& contentDir,
              std::ostream& out) {
    std::ifstream in(contentDir + "/design/game_settings.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value. That is
    // not an object, so `data` stays null and the walk unit is reported as not measured instead of
    // ending the test.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* data = settings.is_object() && settings.contains("gameSettingData")
                                     ? &settings["gameSettingData"]
                                     : nullptr;
    // The key has to be known to exist before it is read, because operator[] on a const json must
    // not be given a missing key.
    if (!data || !data->contains("workerBaseSpeed") || !(*data)["workerBaseSpeed"].is_number()) {
        out << "walk unit: not measured, the design settings give no workerBaseSpeed\n";
        return;
    }
    const float speed = (*data)["workerBaseSpeed"].get<float>();
    // The walk's length is speed times 7, so a speed of 3 allows 21, well short of the target 50
    // away. Above a speed of about 7.1 the length exceeds the straight way to the target.
    const eng::Vec3 stood = nav.WalkFromKing(layout.king + eng::Vec3{kWalkTestReach, 0, 0}, speed * kSecPerRadius);
    // Loaded only to print the generator's radius for comparison. If it fails, that part of the
    // line is left out and the exit code is unaffected.
    Generator_Config_Result config = LoadGeneratorConfig(contentDir + "/worlds/generator.json");
    out << "walk unit: " << std::ceil(stood.x) << " (" << kSecPerRadius << " s at " << speed << " a second east of the King";
    if (config.ok()) out << "; the generator's radius is " << config.config.settings.radius;
    out << ")\n";
}

// Returns 1 when the mesh is missing, the King is off it or at least one marker is unreachable.
// The walk unit is information only and has no part in the result.
int WalkTest(const World_Layout& layout, const std::string& contentDir, std::ostream& out, std::ostream& err) {
    const Layout_Navigation nav(layout);
    // The comma operator sends the message first and then returns 1; the other failure paths use
    // the same form.
    if (!nav.isBuilt()) return err << "village: the ground makes no navigation mesh\n", 1;
    if (!nav.IsKingOnMesh()) return err << "village: the King stands where no worker can walk\n", 1;
    WalkUnit(nav, layout, contentDir, out);
    int unreachable = 0;
    for (const Layout_Zone& z : layout.zones) {
        int reached = 0;
        for (const Layout_Marker& m : z.markers)
            if (nav.IsReachable(m.position))
                ++reached;
            else
                out << "  " << m.uid << " cannot be reached from the King\n";
        // Adds this zone's misses to the total: 12 markers with 10 reached add 2. A zone without
        // markers adds nothing.
        unreachable += static_cast<int>(z.markers.size()) - reached;
        out << z.name << ": " << reached << " of " << z.markers.size() << " markers reached\n";
    }
    out << (unreachable ? std::to_string(unreachable) + " markers cannot be reached"
                        : "every zone is reachable from the King")
        << "\n";
    return unreachable ? 1 : 0;
}

int NullCheck(const World_Layout& layout, const std::string& contentDir, std::ostream& out,
              std::ostream& err) {
    std::vector<Object_Resources_Data> datas;
    std::string error;
    if (!Object_Resources_Data_Library::Read(contentDir + "/design/object_resources_datas.json", datas,
                                             error))
        return err << "village: " << error << "\n", 1;
    // A set of the known uids, so each lookup below is by name and duplicate uids in the design
    // data make no difference.
    std::set<std::string> known;
    for (const Object_Resources_Data& d : datas) known.insert(d.uid);
    int errors = 0;
    // Counts uses, not distinct templates: one unknown template on three markers gives three lines
    // and three errors.
    const auto check = [&](const std::string& what, const std::string& nodeTemplate) {
        if (known.count(nodeTemplate)) return;
        out << what << ": no node template '" << nodeTemplate << "'\n";
        ++errors;
    };
    for (const Layout_Zone& z : layout.zones)
        for (const Layout_Marker& m : z.markers) check("marker " + m.uid + " of " + z.name, m.nodeTemplate);
    for (const Layout_Site& s : layout.sites) check("site " + s.name, s.nodeTemplate);
    for (const Layout_Special_Place& s : layout.specialPlaces) check(s.name, s.nodeTemplate);
    out << "Null error checked: " << errors << (errors == 1 ? " error\n" : " errors\n");
    return errors ? 1 : 0;
}

int ZoneFolder(World_Layout& layout, int zone, std::ostream& out, std::ostream& err) {
    const Layout_Zone* z = GetZoneFolder(layout, zone);
    if (!z) return err << "village: " << FolderIsNull(zone) << "\n", 1;
    out << z->name << ": ring " << z->innerRadius << " to " << z->outerRadius << ", " << z->markers.size()
        << " markers\n";
    return 0;
}

// An empty string from WriteToolOutput counts as success; other text is the reason, which is
// passed on to `err`.
int Write(const Map_Tool_Request& req, const std::string& text, std::ostream& err) {
    if (const std::string refused = WriteToolOutput(req.out, text); !refused.empty())
        return err << "village: cannot write '" << req.out << "': " << refused << "\n", 1;
    return 0;
}

int DeleteZone(World_Layout& layout, const Map_Tool_Request& req, std::ostream& out, std::ostream& err) {
    Layout_Zone* z = GetZoneFolder(layout, *req.zone);
    if (!z) return err << "village: " << FolderIsNull(*req.zone) << "\n", 1;
    // The count has to be taken before the clear, which leaves the vector at size 0. The zone
    // itself stays in the layout with its name and ring.
    const std::size_t removed = z->markers.size();
    z->markers.clear();
    // A non-zero code leaves at once, so the success line below is printed only after the file has
    // been written.
    if (const int code = Write(req, WorldLayoutToJson(layout), err)) return code;
    out << z->name << ": " << removed << " markers deleted, written to " << req.out << "\n";
    return 0;
}

// Every zone of the layout's map data in turn; a missing folder stops it before anything is written.
int DeleteAllZones(World_Layout& layout, const Map_Tool_Request& req, std::ostream& out, std::ostream& err) {
    Map_Generator_Data_Result data = LoadMapGeneratorData(req.contentDir + "/design/maps.json");
    if (!data.ok()) return err << "village: " << data.error << "\n", 1;
    // The map number comes from the layout file and is used as an index below, so both ends of its
    // range are checked first.
    if (layout.mapNumber < 0 || layout.mapNumber >= static_cast<int>(data.data.maps.size()))
        return err << "village: the map data has no entry " << layout.mapNumber << " for this layout\n", 1;
    std::size_t removed = 0;
    // The number of zones comes from the map data, not from the layout: five entries there ask for
    // zone_0 to zone_4.
    const std::size_t zones = data.data.maps[static_cast<std::size_t>(layout.mapNumber)].datas.size();
    for (std::size_t i = 0; i < zones; ++i) {
        Layout_Zone* z = GetZoneFolder(layout, static_cast<int>(i));
        // Zones before the missing one are already cleared at this point, but only in memory;
        // returning before Write keeps that from reaching a file.
        if (!z) return err << "village: " << FolderIsNull(static_cast<int>(i)) << "; nothing written\n", 1;
        removed += z->markers.size();
        z->markers.clear();
    }
    if (const int code = Write(req, WorldLayoutToJson(layout), err)) return code;
    out << zones << " zones, " << removed << " markers deleted, written to " << req.out << "\n";
    return 0;
}

// The settings as ResetVariables leaves them; the worlds' plans are kept as they are.
int Reset(const Map_Tool_Request& req, std::ostream& out, std::ostream& err) {
    const std::string path = req.contentDir + "/worlds/generator.json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // ordered_json keeps the keys in the file's order, so the parts that are not reset come out in
    // the same sequence.
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    // The stream test catches a file that could not be opened; an empty or malformed one shows up
    // as a discarded value.
    if (!in || config.is_discarded() || !config.is_object())
        return err << "village: " << path << " cannot be read as the generator's settings\n", 1;
    // The defaults are those a newly constructed Map_Generator_Settings holds, so changing them
    // there changes what reset writes.
    const Map_Generator_Settings d;
    // In hundredths, as the file holds them (a float's 3.4 would be written 3.4000000953674316).
    const auto v = [](float x) { return std::round(static_cast<double>(x) * 100) / 100; };
    // Replaces the whole "settings" object, so a key that is not listed here disappears from it,
    // while the other top-level keys remain. A new setting has to be added to this list to survive
    // a reset.
    config["settings"] = {{"radius", v(d.radius)},
                          {"gridGapLv1", v(d.gridGapLv1)},
                          {"gridGapLv2", v(d.gridGapLv2)},
                          {"gridGapLv3", v(d.gridGapLv3)},
                          {"previousZoneAdditionalRadius", v(d.previousZoneAdditionalRadius)},
                          {"bushVsOtherMinGap", v(d.bushVsOtherMinGap)},
                          {"bushLargeVsOtherMinGap", v(d.bushLargeVsOtherMinGap)},
                          {"stoneAndCopperVsOtherMinGap", v(d.stoneAndCopperVsOtherMinGap)},
                          {"treeLv1AndLv2VsOtherMinGap", v(d.treeLv1AndLv2VsOtherMinGap)},
                          {"specialLocationMinGap", v(d.specialLocationMinGap)}};
    if (const int code = Write(req, config.dump(2) + "\n", err)) return code;
    out << "the generator's settings reset, written to " << req.out << "\n";
    return 0;
}

}  // namespace

bool IsMapToolOperation(const std::string& name) {
    return Find(name) != nullptr;
}
bool MapToolNeedsLayout(const std::string& name) {
    // The first Find guards the second against null, so an unknown name answers false; the next
    // two queries work the same way.
    return Find(name) && Find(name)->layout;
}
bool MapToolNeedsZone(const std::string& name) {
    return Find(name) && Find(name)->zone;
}
bool MapToolWrites(const std::string& name) {
    return Find(name) && Find(name)->writes;
}

int RunMapTool(const Map_Tool_Request& req, std::ostream& out, std::ostream& err) {
    const Operation* op = Find(req.operation);
    if (!op) return err << "village: no map tool operation '" << req.operation << "'\n", 1;
    // Has to come before the load, because reset is run without a layout file.
    if (req.operation == "reset") return Reset(req, out, err);
    World_Layout_Result loaded = LoadWorldLayout(req.layout);
    if (!loaded.ok()) return err << "village: " << req.layout << ": " << loaded.error << "\n", 1;
    World_Layout& layout = loaded.layout;
    if (req.operation == "walk-test") return WalkTest(layout, req.contentDir, out, err);
    if (req.operation == "null-check") return NullCheck(layout, req.contentDir, out, err);
    // This operation and delete-zone dereference the zone, so the request must carry one;
    // MapToolNeedsZone tells the caller beforehand.
    if (req.operation == "zone-folder") return ZoneFolder(layout, *req.zone, out, err);
    if (req.operation == "delete-zone") return DeleteZone(layout, req, out, err);
    // Only delete-all-zones is left here, since Find has already refused unknown names. An
    // operation added to the table without its own branch above would end up here and delete
    // markers.
    return DeleteAllZones(layout, req, out, err);
}

}  // namespace game
