/*
 * Builds the zones of a map as rings, works out how many markers of each kind and level a ring
 * gets, creates them and has them placed. GenerateResourcesAllZone runs these steps in their
 * required order and derives the uids last, from the positions. CalculateGrid supplies candidate
 * points for a zone and FilterRing cuts them down to its ring. Check has to pass beforehand,
 * because the grid loops rely on the limits it enforces.
 */
#include "game/tools/map_generator.h"

#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "game/world/node_key.h"

namespace game {
namespace {

using Data = Map_Generator_Data::Map::Data;

// Both tables are indexed by the type number 0 to 3 that the map data's Ratio, MinLevel and
// MaxLevel take, so their order must stay the same.
constexpr Marker_Kind kKindOfType[] = {Marker_Kind::Tree, Marker_Kind::Bush, Marker_Kind::Rock, Marker_Kind::Copper};
constexpr const char* kTemplateOfType[] = {"Tree", "Bush", "Rock", "Copper"};


// size counts from 0, so a bush changes from pack 0 to pack 1 at Lv4 and the other kinds at Lv3.
int SpritePackOf(const Layout_Marker& m) { return m.kind == Marker_Kind::Bush ? (m.size >= 3) : (m.size >= 2); }

double Hundredths(double v) { return std::round(v * 100.0) / 100.0; }

std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

// Returns the first problem found, or empty text when there is none. The conditions are written as
// a negated "is good", so NaN is refused too.
std::string Map_Generator_Settings::Check() const {
    const std::pair<const char*, float> gaps[] = {{"gridGapLv1", gridGapLv1}, {"gridGapLv2", gridGapLv2}, {"gridGapLv3", gridGapLv3}};
    if (!(std::isfinite(radius) && radius > 0)) return "radius (the walk unit) must be above 0, got " + Num(radius);
    // The y step is the gap rounded to a whole number; below 1 it would be 0 and never end.
    for (auto [name, g] : gaps)
        if (!(std::isfinite(g) && g >= 1)) return std::string(name) + " must be 1 or more, got " + Num(g);
    const std::pair<const char*, float> others[] = {{"previousZoneAdditionalRadius", previousZoneAdditionalRadius},
                                                    {"bushVsOtherMinGap", bushVsOtherMinGap},
                                                    {"bushLargeVsOtherMinGap", bushLargeVsOtherMinGap},
                                                    {"stoneAndCopperVsOtherMinGap", stoneAndCopperVsOtherMinGap},
                                                    {"treeLv1AndLv2VsOtherMinGap", treeLv1AndLv2VsOtherMinGap},
                                                    {"specialLocationMinGap", specialLocationMinGap}};
    for (auto [name, g] : others)
        if (!(std::isfinite(g) && g >= 0)) return std::string(name) + " must be 0 or more, got " + Num(g);
    return "";
}

// The dense settings start as a copy of the main ones, so they make no difference until
// SetDenseGaps is called.
Map_Generator::Map_Generator(const Map_Generator_Data::Map& map, const Map_Generator_Settings& settings, std::uint64_t seed)
    : map_(map), s_(settings), base_(settings), dense_(settings), random_(seed), zoneDatas_(map.datas.size()) {}

// Call this before Check, which tests the dense gaps as well.
void Map_Generator::SetDenseGaps(int fromZone, const Map_Generator_Settings& dense) {
    denseFromZone_ = fromZone;
    dense_ = dense;
    // Only the gaps differ: rings and special places stay those of the main settings.
    dense_.radius = base_.radius;
    dense_.previousZoneAdditionalRadius = base_.previousZoneAdditionalRadius;
    dense_.specialLocationMinGap = base_.specialLocationMinGap;
}

std::string Map_Generator::Check() const {
    if (std::string e = s_.Check(); !e.empty()) return e;
    if (std::string e = dense_.Check(); !e.empty()) return "dense settings: " + e;
    if (map_.datas.empty()) return "Map" + std::to_string(map_.mapNumber) + " has no sector";
    for (size_t z = 0; z < map_.datas.size(); ++z) {
        // The limit also bounds the work: the number of grid points grows with the square of this
        // radius.
        float r = s_.radius * map_.datas[z].radius;
        if (!(std::isfinite(r) && r <= kMaxGridRadius))
            return "Map" + std::to_string(map_.mapNumber) + " sector " + std::to_string(z) + ": radius " +
                   Num(map_.datas[z].radius) + " x walk unit " + Num(s_.radius) + " is beyond " + std::to_string(kMaxGridRadius);
    }
    return "";
}

// Both ends of the level range are included; an unknown type has no level at all.
bool Map_Generator::IsLevelAvailable(const Data& d, int level, int type) {
    if (type < 0 || type > 3) return false;
    return d.MinLevel(type) <= level && level <= d.MaxLevel(type);
}

eng::Vec3 Map_Generator::ToGround(eng::Vec2 p) { return {p.x, 0, p.y}; }

void Map_Generator::GenerateZoneFolder() {
    // Starts after the zones that already exist, so a second call adds no duplicates.
    for (size_t i = zones_.size(); i < map_.datas.size(); ++i) {
        Layout_Zone z;
        z.index = static_cast<int>(i);
        z.name = "zone_" + std::to_string(i);
        z.outerRadius = s_.radius * map_.datas[i].radius;
        z.innerRadius = InnerRadius(z.index);
        zones_.push_back(std::move(z));
    }
}

void Map_Generator::CalculateZoneData() {
    for (size_t z = 0; z < zoneDatas_.size() && z < map_.datas.size(); ++z) {
        const Data& d = map_.datas[z];
        for (int type = 0; type < 4; ++type) {
            int count = 0;
            int levels = d.MaxLevel(type) - d.MinLevel(type) + 1;
            // The data check guarantees levels >= 1 and a positive sum for every present kind.
            if (d.Ratio(type) > 0 && d.numberOfNodes > 0)
                count = static_cast<int>(std::ceil(static_cast<double>(d.numberOfNodes) / levels /
                                                   static_cast<double>(d.SumRatio()) * d.Ratio(type)));
            for (int level = 1; level <= 5; ++level)
                zoneDatas_[z].counts[type][level - 1] = IsLevelAvailable(d, level, type) ? count : 0;
        }
    }
}

// The fraction is cut off: a walk unit of 2.5 and a sector radius of 3 give 7, while the zone's
// outerRadius stays 7.5.
int Map_Generator::GridRadius(int zone) const {
    return static_cast<int>(s_.radius * map_.datas.at(static_cast<size_t>(zone)).radius);
}

// A ring begins where the previous sector ends, plus the extra gap: walk unit 10, previous radius
// 2 and extra 1.5 give 21.5. Zone 0 has no predecessor, so just the extra gap is kept free around
// the centre.
float Map_Generator::InnerRadius(int zone) const {
    float previous = zone == 0 ? 0 : s_.radius * map_.datas.at(static_cast<size_t>(zone - 1)).radius;
    return previous + s_.previousZoneAdditionalRadius;
}

// Fills one list of points per gap over the square from -R to R; the corners and the inner hole
// are still in it. R = 5 and a gap of 2.5 give x = -5, -2.5, 0, 2.5, 5 and, with a y step of 2, y
// = -5, -3, -1, 1, 3, 5, so 30 points.
void Map_Generator::CalculateGrid(int zone) {
    const int R = GridRadius(zone);
    ZoneData& zd = zoneDatas_.at(static_cast<size_t>(zone));
    const std::pair<float, std::vector<eng::Vec2>*> grids[] = {
        {s_.gridGapLv1, &zd.gridsSpacing1}, {s_.gridGapLv2, &zd.gridsSpacing2}, {s_.gridGapLv3, &zd.gridsSpacing3}};
    for (auto [g, list] : grids) {
        list->clear();
        const int yStep = static_cast<int>(std::nearbyint(g));  // halves go to the even neighbour
        for (int i = 0;; ++i) {
            // Computed from i instead of adding up the gap, so rounding errors do not build up;
            // the small tolerance below keeps a last column that lands on R.
            double x = -R + i * static_cast<double>(g);
            if (x > R + 1e-9) break;
            for (int y = -R; y <= R; y += yStep) list->push_back({static_cast<float>(Hundredths(x)), static_cast<float>(y)});
        }
    }
}

void Map_Generator::FilterRing(int zone, std::vector<eng::Vec2>& points) const {
    const int R = GridRadius(zone);
    const float inner = InnerRadius(zone);
    const float outerSq = static_cast<float>(R * R);
    // Walking backwards lets erase shift only points that were already checked, and the rest keep
    // their order.
    for (size_t i = points.size(); i-- > 0;) {
        eng::Vec2 p = points[i];
        // Points exactly on either edge stay. The blocked test is optional and runs only for
        // points inside the ring.
        if (p.SqrLength() > outerSq || p.Length() < inner || (blocked_ && blocked_(p))) points.erase(points.begin() + static_cast<long>(i));
    }
}

// Creates the markers of one zone from its counts without placing them. A zone that already has
// markers is refused, so a repeated call cannot double them.
void Map_Generator::Spawn(int zone) {
    if (zone < 0 || zone >= static_cast<int>(zones_.size())) {
        eng::Log::Error("Zone " + std::to_string(zone) + " folder is null");
        return;
    }
    Layout_Zone& folder = zones_[static_cast<size_t>(zone)];
    if (!folder.markers.empty()) {
        eng::Log::Error("Please remove all resources in zone " + std::to_string(zone) + " before generate");
        return;
    }
    const ZoneData& zd = zoneDatas_.at(static_cast<size_t>(zone));
    for (int type = 0; type < 4; ++type)
        for (int level = 0; level < 5; ++level)
            for (int n = 0; n < zd.counts[type][level]; ++n) {
                Layout_Marker m;
                m.kind = kKindOfType[type];
                m.size = level;
                // Level indices count from 0 but template names from 1: type 0 at level 0 is
                // "Tree_Lv1".
                m.nodeTemplate = std::string(kTemplateOfType[type]) + "_Lv" + std::to_string(level + 1);
                m.spritePack = SpritePackOf(m);
                folder.markers.push_back(m);
            }
    // The outermost zone is the border of the world: its markers cannot be worked.
    SetZoneCannotAttack(zone, zone == static_cast<int>(zoneDatas_.size()) - 1);
    eng::Log::Info("Zone: " + std::to_string(zone) + ", Resources Amount: " + std::to_string(folder.markers.size()));
    // Adds to a running sum, which GenerateResourcesAllZone resets before its first Spawn.
    totalObject_ += static_cast<float>(folder.markers.size());
}

void Map_Generator::SetZoneCannotAttack(int zone, bool isCannotAttack) {
    if (zone < 0 || zone >= static_cast<int>(zones_.size())) {
        eng::Log::Error("Zone " + std::to_string(zone) + " folder is null");
        return;
    }
    // Overwrites the flag on every marker of the zone, so passing false clears it again.
    for (auto& m : zones_[static_cast<size_t>(zone)].markers) m.isCannotBeAttack = isCannotAttack;
}

// The key is built from the marker's kind and position, so run this after placement and again
// whenever markers have moved.
void Map_Generator::SetUIDToMapMarker() {
    for (auto& z : zones_)
        for (auto& m : z.markers) m.uid = NodeKey(WorkerTypeName(m.kind), false, m.position);
    eng::Log::Info("Set UID to all map marker");
}

void Map_Generator::GenerateResourcesAllZone() {
    // Spawn needs the folders from the first call and the counts from the second; without a folder
    // it only logs an error.
    GenerateZoneFolder();
    CalculateZoneData();
    totalObject_ = 0;
    for (int z = 0; z < static_cast<int>(map_.datas.size()); ++z) Spawn(z);
    eng::Log::Info("totalObject: " + Num(totalObject_));
    // A separate loop, so the markers of every zone exist before the first zone is placed.
    for (int z = 0; z < static_cast<int>(map_.datas.size()); ++z) RandomizeSpecificZone(z);
    SetUIDToMapMarker();
}

}  // namespace game
