/*
 * Turns the JSON text of a world layout into a World_Layout, or into an error text when the
 * content does not hold up. One Json_Fields passes through all the readers and carries the
 * failure, and the value checks ask its ok() first, so they do not judge a field that failed to
 * read. Keys and farm links come last, because they compare entries across lists that must be
 * complete by then. The name functions give the spelling of each enum value; reader and writer
 * share them, so the two directions agree.
 */
#include "game/world/world_layout.h"

#include <charconv>
#include <map>
#include <string_view>
#include <unordered_set>

#include "engine/platform/json.h"
#include "game/world/json_fields.h"
#include "game/world/node_key.h"

namespace game {
namespace {

// Layouts run to hundreds of kilobytes: read from a tape, not a tree.
using json = eng::json::Tape::Node;

// Finds the enum value whose name() equals the string under `key`, so the name functions are the
// only table of spellings. "Stone" with CurrencyName and kMarkerKinds gives Marker_Kind::Rock. The
// match is exact, case included. When the read fails or no listed value matches, it returns false
// and leaves `out` as it was.
template <class E, size_t N>
bool EnumFromName(Json_Fields& f, const json& obj, const std::string& path, const char* key,
                  const char* (&name)(E), const E (&values)[N], E& out) {
    std::string text;
    f.Read(obj, path, key, text);
    if (!f.ok()) return false;
    for (E v : values)
        if (text == name(v)) return out = v, true;
    f.Fail(path + "." + key, "unknown value '" + text + "'");
    return false;
}

// These lists are what EnumFromName tries. A new enum value has to be added here as well as to its
// name function, or its name is refused as unknown.
constexpr Marker_Kind kMarkerKinds[] = {Marker_Kind::Tree, Marker_Kind::Bush, Marker_Kind::Rock, Marker_Kind::Copper};
constexpr Site_Kind kSiteKinds[] = {Site_Kind::House, Site_Kind::Building, Site_Kind::Decoration, Site_Kind::Farm};
constexpr Special_Place_Kind kSpecialKinds[] = {Special_Place_Kind::Dungeon, Special_Place_Kind::TreasureHole,
                                                Special_Place_Kind::MuseumRuin, Special_Place_Kind::Portal};
constexpr Obstacle_Shape kShapes[] = {Obstacle_Shape::Circle, Obstacle_Shape::Box};

// Calls read(element, path) for every element of the list `key`. The paths share one string, its
// index rewritten in place: a layout lists thousands of markers.
template <class Fn>
void EachOf(Json_Fields& f, const json& obj, const std::string& path, const char* key, Fn read) {
    const Json_Field<json> list = f.Array(obj, path, key);
    if (!list) return;
    // At the root `path` is empty and no dot is put in front, which gives "zones[0]" and, one
    // level down, "zones[0].markers[2]".
    std::string at = path.empty() ? key : path + "." + key;
    const std::size_t head = at.size();
    // Room for the longest index: a 64-bit count has up to 20 digits, 22 characters with its
    // brackets, so the appends below need no new allocation.
    at.reserve(head + 24);
    char index[24] = "[";
    std::size_t i = 0;
    for (const json& e : *list) {
        // A failure inside one element ends the list; the elements after it are not read.
        if (!f.ok()) return;
        // Prints the old value of i and then counts on. The limit stops one character short of the
        // buffer's end, which keeps a place for the closing bracket.
        char* end = std::to_chars(index + 1, index + sizeof index - 1, i++).ptr;
        *end++ = ']';
        // Cuts the previous index off and keeps the list's name. `read` gets a reference to this
        // one string, so a callback that wants the path for later must copy it.
        at.resize(head);
        at.append(index, end);
        read(e, at);
    }
}

void ReadDetector(Json_Fields& f, const json& obj, const std::string& path, Layout_Detector& d) {
    const Json_Field<json> det = f.Object(obj, path, "detector");
    if (!det) return;
    f.Read(*det, path + ".detector", "center", d.center);
    f.Read(*det, path + ".detector", "range", d.range);
    // Written as !(range > 0) so that a NaN is refused too; range <= 0 would let it pass.
    if (f.ok() && !(d.range > 0)) f.Fail(path + ".detector.range", "must be above 0");
}

Layout_Marker ReadMarker(Json_Fields& f, const json& j, const std::string& p) {
    Layout_Marker m;
    f.Read(j, p, "uid", m.uid);
    EnumFromName(f, j, p, "currency", CurrencyName, kMarkerKinds, m.kind);
    f.Read(j, p, "size", m.size);
    // Judged only after good reads, since after a failed one m.size may still be its default and
    // say nothing about the file.
    if (f.ok() && (m.size < 0 || m.size > 4)) f.Fail(p + ".size", "must be 0 to 4, got " + std::to_string(m.size));
    f.Read(j, p, "template", m.nodeTemplate);
    f.Read(j, p, "spritePack", m.spritePack);
    f.Read(j, p, "position", m.position);
    // The writer leaves these two out when they are false, so a marker without them is normal.
    f.ReadOptional(j, p, "removeOnAwake", m.removeOnAwake);
    f.ReadOptional(j, p, "isCannotBeAttack", m.isCannotBeAttack);
    return m;
}

void ReadZones(Json_Fields& f, const json& root, World_Layout& w) {
    EachOf(f, root, "", "zones", [&](const json& j, const std::string& p) {
        Layout_Zone z;
        f.Read(j, p, "index", z.index);
        f.Read(j, p, "name", z.name);
        f.Read(j, p, "innerRadius", z.innerRadius);
        f.Read(j, p, "outerRadius", z.outerRadius);
        // Only saves reallocations. It looks the list up without reporting anything; a missing
        // list is left to EachOf on the next line.
        if (const auto list = j.find("markers"); list != j.end()) z.markers.reserve((*list).size());
        EachOf(f, j, p, "markers", [&](const json& mj, const std::string& mp) { z.markers.push_back(ReadMarker(f, mj, mp)); });
        // Before the push_back, the size of w.zones is the place this zone is about to take.
        // Indexes 0, 2 fail at the second zone with "got 2". This keeps a zone's index equal to
        // its position in the vector.
        if (f.ok() && z.index != static_cast<int>(w.zones.size()))
            f.Fail(p + ".index", "zones must be listed in order from 0, got " + std::to_string(z.index));
        w.zones.push_back(std::move(z));
    });
}

void ReadSites(Json_Fields& f, const json& root, World_Layout& w) {
    EachOf(f, root, "", "sites", [&](const json& j, const std::string& p) {
        Layout_Site s;
        f.Read(j, p, "uid", s.uid);
        f.Read(j, p, "name", s.name);
        EnumFromName(f, j, p, "kind", SiteKindName, kSiteKinds, s.kind);
        f.Read(j, p, "template", s.nodeTemplate);
        f.Read(j, p, "position", s.position);
        ReadDetector(f, j, p, s.detector);
        f.ReadOptional(j, p, "isNotStoreStump", s.isNotStoreStump);
        // Optional for every kind of site at this point; CheckFarmLinks later looks the name up
        // for Farm sites.
        f.ReadOptional(j, p, "farm", s.farm);
        w.sites.push_back(std::move(s));
    });
    EachOf(f, root, "", "farms", [&](const json& j, const std::string& p) {
        Layout_Farm farm;
        f.Read(j, p, "uid", farm.uid);
        f.Read(j, p, "name", farm.name);
        f.Read(j, p, "position", farm.position);
        // The inner EachOf builds a path string of its own, so `p` stays intact while the plots
        // are read, as in "farms[1].plots[0]".
        EachOf(f, j, p, "plots", [&](const json& pj, const std::string& pp) {
            Layout_Plot plot;
            f.Read(pj, pp, "uid", plot.uid);
            f.Read(pj, pp, "position", plot.position);
            farm.plots.push_back(std::move(plot));
        });
        w.farms.push_back(std::move(farm));
    });
}

void ReadPlaces(Json_Fields& f, const json& root, World_Layout& w) {
    EachOf(f, root, "", "bosses", [&](const json& j, const std::string& p) {
        Layout_Boss b;
        f.Read(j, p, "name", b.name);
        f.Read(j, p, "beast", b.beast);
        f.Read(j, p, "level", b.level);
        f.Read(j, p, "position", b.position);
        w.bosses.push_back(std::move(b));
    });
    if (const Json_Field<json> gate = f.Object(root, "", "copperGate")) {
        f.Read(*gate, "copperGate", "center", w.copperGate.center);
        // No lower limit is set here, because 0 has a meaning: BuildWorldMapOfLayout then creates
        // no gate.
        f.Read(*gate, "copperGate", "detectRange", w.copperGate.detectRange);
    }
    EachOf(f, root, "", "specialPlaces", [&](const json& j, const std::string& p) {
        Layout_Special_Place s;
        f.Read(j, p, "uid", s.uid);
        f.Read(j, p, "name", s.name);
        EnumFromName(f, j, p, "kind", SpecialPlaceKindName, kSpecialKinds, s.kind);
        f.Read(j, p, "template", s.nodeTemplate);
        f.Read(j, p, "position", s.position);
        // The flag records whether the file has the key, and the writer uses it to decide whether
        // to put the detector out again. Unlike a site, a special place may go without one.
        s.hasDetector = f.ok() && j.contains("detector");
        if (s.hasDetector) ReadDetector(f, j, p, s.detector);
        w.specialPlaces.push_back(std::move(s));
    });
    EachOf(f, root, "", "landmarks", [&](const json& j, const std::string& p) {
        Layout_Landmark l;
        f.Read(j, p, "name", l.name);
        f.Read(j, p, "sprite", l.sprite);
        f.Read(j, p, "position", l.position);
        w.landmarks.push_back(std::move(l));
    });
    EachOf(f, root, "", "obstacles", [&](const json& j, const std::string& p) {
        Layout_Obstacle o;
        f.Read(j, p, "name", o.name);
        EnumFromName(f, j, p, "shape", ObstacleShapeName, kShapes, o.shape);
        f.Read(j, p, "center", o.center);
        // Only the size that belongs to the shape is read. A box therefore keeps radius 0 and
        // passes the check below only with both half extents above 0: 3 by 0 fails.
        if (o.shape == Obstacle_Shape::Circle) f.Read(j, p, "radius", o.radius);
        else f.Read(j, p, "halfExtents", o.halfExtents);
        if (f.ok() && !(o.radius > 0 || (o.halfExtents.x > 0 && o.halfExtents.y > 0)))
            f.Fail(p, "an obstacle needs a size above 0");
        w.obstacles.push_back(std::move(o));
    });
}

// Each stored key must be the key of its own position, and every key is unique in the world.
class Key_Check {
public:
    explicit Key_Check(Json_Fields& f) : f_(f) {}
    void Node(const std::string& where, const std::string& uid, const std::string& expected) {
        // After the first fault the remaining keys are passed over, though EachKey still walks to
        // the end.
        if (!f_.ok()) return;
        if (uid != expected) return f_.Fail(where, "key '" + uid + "' does not match its position (expected '" + expected + "')");
        // emplace keeps the entry that is already there, so on a duplicate it->second is the place
        // that used the key first.
        auto [it, fresh] = seen_.emplace(uid, where);
        if (!fresh) f_.Fail(where, "key '" + uid + "' is also used by " + it->second);
    }

private:
    Json_Fields& f_;
    // Maps each key to the place it was first seen, so that the message on a duplicate can name
    // both holders.
    std::map<std::string, std::string> seen_;
};

// Every key of the layout with the key of its position and, to name a fault, where it stands.
template <class F>
void EachKey(const World_Layout& w, F&& visit) {
    std::string expected;  // thousands of markers: one string written over for each
    for (const auto& z : w.zones)
        for (size_t i = 0; i < z.markers.size(); ++i) {
            const auto& m = z.markers[i];
            // Rock and Copper share the worker name "Miner", so one of each at the same position
            // expects the same key and counts as a duplicate.
            WriteNodeKey(expected, WorkerTypeName(m.kind), false, m.position);
            // The place is handed over as a callable, so its text is built only if the visitor
            // asks for it. `expected` is overwritten for the next marker; a visitor must not keep
            // a reference to it.
            visit(m.uid, expected, [&] { return z.name + ".markers[" + std::to_string(i) + "]"; });
        }
    // The flag given to NodeKey is true only for Farm sites, so the key a site must carry depends
    // on its kind as well as on its position.
    for (const auto& s : w.sites)
        visit(s.uid, NodeKey("Builder", s.kind == Site_Kind::Farm, s.position), [&] { return "site " + s.name; });
    for (const auto& farm : w.farms) {
        visit(farm.uid, FarmKey(farm.position), [&] { return "farm " + farm.name; });
        for (size_t i = 0; i < farm.plots.size(); ++i)
            visit(farm.plots[i].uid, NodeKey("Farmer", false, farm.plots[i].position),
                  [&] { return "farm " + farm.name + " plot " + std::to_string(i); });
    }
    for (const auto& s : w.specialPlaces) visit(s.uid, NodeKey("Explorer", false, s.position), [&] { return s.name; });
}

// Whether every key matches its position and none is used twice. A layout that holds (at every
// start) names no place; only one that does not is gone through again to name the first fault.
bool KeysHold(const World_Layout& w) {
    // Holds views of the uid strings inside `w` instead of copies, which works because the layout
    // does not change during the walk.
    std::unordered_set<std::string_view> seen;
    bool hold = true;
    EachKey(w, [&](const std::string& uid, const std::string& expected, const auto&) {
        // Once `hold` is false, the && skips both the comparison and the insert for the remaining
        // keys. insert().second is false for a key already in the set.
        hold = hold && uid == expected && seen.insert(uid).second;
    });
    return hold;
}

void CheckKeys(Json_Fields& f, const World_Layout& w) {
    if (KeysHold(w)) return;
    Key_Check keys(f);
    EachKey(w, [&](const std::string& uid, const std::string& expected, const auto& where) {
        keys.Node(where(), uid, expected);
    });
}

// Sites refer to farms by name, so each Farm site's name is searched among the farms. Only this
// direction is checked: a farm that no site names is accepted.
void CheckFarmLinks(Json_Fields& f, const World_Layout& w) {
    for (const auto& s : w.sites) {
        if (!f.ok() || s.kind != Site_Kind::Farm) continue;
        bool found = false;
        for (const auto& farm : w.farms) found = found || farm.name == s.farm;
        if (!found) f.Fail("site " + s.name, "names farm '" + s.farm + "', which the layout does not have");
    }
}

}  // namespace

// These strings are stored in the layouts, so renaming one makes the reader refuse the files that
// hold the old spelling.
const char* CurrencyName(Marker_Kind k) {
    switch (k) {
        case Marker_Kind::Tree: return "Wood";
        case Marker_Kind::Bush: return "Food";
        case Marker_Kind::Rock: return "Stone";
        case Marker_Kind::Copper: return "Marble";
    }
    // Reached only by a value outside the enum. With no default case in the switch, a compiler can
    // warn when a new enum value is left out.
    return "";
}

// The result goes into the node key that EachKey expects, so a changed name makes stored markers
// of that kind fail the key check.
const char* WorkerTypeName(Marker_Kind k) {
    switch (k) {
        case Marker_Kind::Tree: return "Woodcutter";
        case Marker_Kind::Bush: return "Harvester";
        case Marker_Kind::Rock:
        case Marker_Kind::Copper: return "Miner";
    }
    return "";
}

const char* SiteKindName(Site_Kind k) {
    switch (k) {
        case Site_Kind::House: return "House";
        case Site_Kind::Building: return "Building";
        case Site_Kind::Decoration: return "Decoration";
        case Site_Kind::Farm: return "Farm";
    }
    return "";
}

const char* SpecialPlaceKindName(Special_Place_Kind k) {
    switch (k) {
        case Special_Place_Kind::Dungeon: return "Dungeon";
        case Special_Place_Kind::TreasureHole: return "TreasureHole";
        case Special_Place_Kind::MuseumRuin: return "MuseumRuin";
        case Special_Place_Kind::Portal: return "Portal";
    }
    return "";
}

// Whatever is not a Circle is named "Box", so a third shape needs a case of its own here.
const char* ObstacleShapeName(Obstacle_Shape s) { return s == Obstacle_Shape::Circle ? "Circle" : "Box"; }

World_Layout_Result ParseWorldLayout(const std::string& text) {
    World_Layout_Result r;
    eng::json::Tape tape;
    // The tape refuses a text nested too deep as it reads; only a refused one is gone through again.
    if (!tape.Parse(text))
        return {{}, eng::json::DepthWithin(text) ? "the file is not valid JSON" : "the file nests deeper than any layout"};
    const json root = tape.root();
    Json_Fields f;
    World_Layout& w = r.layout;
    f.Read(root, "", "format", w.format);
    // Checked before any other field is read, since a layout of another format need not have the
    // fields that follow.
    if (f.ok() && w.format != World_Layout::kFormat)
        f.Fail("format", "is " + std::to_string(w.format) + ", this game reads " + std::to_string(World_Layout::kFormat));
    f.Read(root, "", "world", w.world);
    f.Read(root, "", "mapNumber", w.mapNumber);
    f.Read(root, "", "seed", w.seed);
    if (const Json_Field<json> g = f.Object(root, "", "ground")) {
        f.Read(*g, "ground", "radius", w.ground.radius);
        f.Read(*g, "ground", "tile", w.ground.tile);
        // The negated form refuses NaN as well; exactly 1000 still passes. The message spells
        // kMaxGroundRadius out as a number, so the two change together.
        if (f.ok() && !(w.ground.radius > 0 && w.ground.radius <= World_Layout::kMaxGroundRadius))
            f.Fail("ground.radius", "must be above 0 and at most 1000");
    }
    f.Read(root, "", "king", w.king);
    EachOf(f, root, "", "unloadPlaces", [&](const json& j, const std::string& p) {
        eng::Vec3 v;
        f.Read(j, p, "position", v);
        w.unloadPlaces.push_back(v);
    });
    ReadZones(f, root, w);
    ReadSites(f, root, w);
    ReadPlaces(f, root, w);
    // The keys are recomputed from positions and kinds, so this waits until every list has been
    // read without a fault.
    if (f.ok()) CheckKeys(f, w);
    if (f.ok()) CheckFarmLinks(f, w);
    // ok() tests for an empty error. After a failure the layout can be partly filled, so callers
    // have to look at ok() before they use it.
    r.error = f.error();
    return r;
}

// Leaves the file handling to LoadJsonFile and gives it ParseWorldLayout as the parser; the
// outcome comes back in the same result type.
World_Layout_Result LoadWorldLayout(const std::string& path) {
    return LoadJsonFile<World_Layout_Result>(path, "world layout", ParseWorldLayout);
}

}  // namespace game
