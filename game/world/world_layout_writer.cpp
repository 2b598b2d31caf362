/*
 * Writes a World_Layout as JSON text with the field names that ParseWorldLayout reads.
 * ordered_json keeps keys in the order they are inserted, so the order of the statements here is
 * the order in the file. Each section is built as a value of its own and then placed under the
 * root, and lengths and positions pass through RoundHundredths on the way.
 */
#include <nlohmann/json.hpp>

#include "game/world/json_fields.h"
#include "game/world/world_layout.h"

namespace game {
namespace {

using ordered = nlohmann::ordered_json;

// The reader recomputes each node key from the position it finds in the file, so a uid has to
// match the position as rounded here.
ordered Point(eng::Vec3 v) { return ordered::array({RoundHundredths(v.x), RoundHundredths(v.y), RoundHundredths(v.z)}); }

ordered Detector(const Layout_Detector& d) {
    return ordered{{"center", Point(d.center)}, {"range", RoundHundredths(d.range)}};
}

ordered Marker(const Layout_Marker& m) {
    // The kind goes out under "currency" by its resource name: a Rock marker is written as
    // "Stone".
    ordered j{{"uid", m.uid},           {"currency", CurrencyName(m.kind)}, {"size", m.size},
              {"template", m.nodeTemplate}, {"spritePack", m.spritePack},  {"position", Point(m.position)}};
    // Flags are written only when true; the reader takes both as optional.
    if (m.removeOnAwake) j["removeOnAwake"] = true;
    if (m.isCannotBeAttack) j["isCannotBeAttack"] = true;
    return j;
}

ordered Zones(const World_Layout& w) {
    ordered zones = ordered::array();
    for (const auto& z : w.zones) {
        // Starts as an explicit array because a default-made value is null: a zone without markers
        // must give [].
        ordered markers = ordered::array();
        for (const auto& m : z.markers) markers.push_back(Marker(m));
        zones.push_back({{"index", z.index},
                         {"name", z.name},
                         {"innerRadius", RoundHundredths(z.innerRadius)},
                         {"outerRadius", RoundHundredths(z.outerRadius)},
                         {"markers", markers}});
    }
    return zones;
}

ordered Sites(const World_Layout& w) {
    ordered sites = ordered::array();
    for (const auto& s : w.sites) {
        ordered j{{"uid", s.uid},      {"name", s.name},  {"kind", SiteKindName(s.kind)}, {"template", s.nodeTemplate},
                  {"position", Point(s.position)}, {"detector", Detector(s.detector)}};
        if (s.isNotStoreStump) j["isNotStoreStump"] = true;
        // A site that names no farm gets no "farm" field, which the reader also accepts.
        if (!s.farm.empty()) j["farm"] = s.farm;
        sites.push_back(j);
    }
    return sites;
}

ordered Farms(const World_Layout& w) {
    ordered farms = ordered::array();
    for (const auto& f : w.farms) {
        ordered plots = ordered::array();
        for (const auto& p : f.plots) plots.push_back({{"uid", p.uid}, {"position", Point(p.position)}});
        farms.push_back({{"uid", f.uid}, {"name", f.name}, {"position", Point(f.position)}, {"plots", plots}});
    }
    return farms;
}

// Fills `root` in place, and WorldLayoutToJson relies on that, not on the returned copy.
ordered Places(const World_Layout& w, ordered& root) {
    ordered bosses = ordered::array();
    for (const auto& b : w.bosses)
        bosses.push_back({{"name", b.name}, {"beast", b.beast}, {"level", b.level}, {"position", Point(b.position)}});
    root["bosses"] = bosses;
    root["copperGate"] = {{"center", Point(w.copperGate.center)}, {"detectRange", RoundHundredths(w.copperGate.detectRange)}};
    ordered special = ordered::array();
    for (const auto& s : w.specialPlaces) {
        ordered j{{"uid", s.uid}, {"name", s.name}, {"kind", SpecialPlaceKindName(s.kind)}, {"template", s.nodeTemplate},
                  {"position", Point(s.position)}};
        // The flag decides, not the detector's values, because the reader sets it from the
        // presence of this key.
        if (s.hasDetector) j["detector"] = Detector(s.detector);
        special.push_back(j);
    }
    root["specialPlaces"] = special;
    ordered landmarks = ordered::array();
    for (const auto& l : w.landmarks)
        landmarks.push_back({{"name", l.name}, {"sprite", l.sprite}, {"position", Point(l.position)}});
    root["landmarks"] = landmarks;
    ordered obstacles = ordered::array();
    for (const auto& o : w.obstacles) {
        ordered j{{"name", o.name}, {"shape", ObstacleShapeName(o.shape)}, {"center", Point(o.center)}};
        // The reader picks the size field by shape in the same way, so the two must change
        // together. The braces with two numbers make an array, x first and then z, which the Vec2
        // holds as y.
        if (o.shape == Obstacle_Shape::Circle) j["radius"] = RoundHundredths(o.radius);
        else j["halfExtents"] = {RoundHundredths(o.halfExtents.x), RoundHundredths(o.halfExtents.y)};
        obstacles.push_back(j);
    }
    root["obstacles"] = obstacles;
    return root;
}

}  // namespace

std::string WorldLayoutToJson(const World_Layout& w) {
    // The format is written as the layout holds it, and the reader accepts only kFormat.
    ordered root{{"format", w.format}, {"world", w.world}, {"mapNumber", w.mapNumber}, {"seed", w.seed}};
    root["ground"] = {{"radius", RoundHundredths(w.ground.radius)}, {"tile", w.ground.tile}};
    root["king"] = Point(w.king);
    ordered unload = ordered::array();
    for (const auto& u : w.unloadPlaces) unload.push_back({{"position", Point(u)}});
    root["unloadPlaces"] = unload;
    root["zones"] = Zones(w);
    root["sites"] = Sites(w);
    root["farms"] = Farms(w);
    Places(w, root);
    return DumpByLines(root) + "\n";
}

}  // namespace game
