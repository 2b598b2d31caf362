/*
 * Builds a world's layout from the map data, the generator settings and a seed. Builder first
 * places the fixed things, from the king to the landmarks, each clear of those placed earlier.
 * Map_Generator then fills the zones, and is told about the placed spots and the blocked ground
 * beforehand. The finished layout is written to JSON, read back and checked. Errors travel as
 * text, and an empty text means success.
 */
#include "game/tools/world_layout_builder.h"

#include <cmath>
#include <optional>

#include "game/world/layout_navigation.h"
#include "game/world/node_key.h"
#include "game/world/world_layout_check.h"

namespace game {
namespace {

// Tries per call of Find. Need calls Find up to four times, so one object may take 2400 tries
// before the build gives up.
constexpr int kPlaceAttempts = 600;
constexpr float kObstacleMarkerClearance = 1.2f;  // markers stay this far from water and cliffs
constexpr const char* kBuildingTemplates[] = {"Building_Storage", "Building_Workshop", "Building_Tavern"};
constexpr const char* kDecorationTemplates[] = {"Deco_Fountain", "Deco_Statue", "Deco_Flowerbed",
                                                "Deco_Lantern",  "Deco_Bench",  "Deco_Well"};

// Rounds to two decimals, so 1.237 becomes 1.24. Find does this before testing a spot, so the test
// holds for the coordinates that are stored.
float Hundredths(float v) { return static_cast<float>(std::round(static_cast<double>(v) * 100.0) / 100.0); }

// Finds free spots in rings around the origin, keeping discs around everything placed so far.
class Place_Finder {
public:
    explicit Place_Finder(eng::Random& random) : random_(random) {}

    void Occupy(eng::Vec3 p, float radius) { taken_.push_back({p, radius}); }

    // Draws an angle and a distance until a spot is free, and reserves that spot before returning
    // it. An inverted ring, as happens when the world is too small for rMin, gives nothing at once
    // and draws no random numbers.
    std::optional<eng::Vec3> Find(float rMin, float rMax, float radius) {
        if (rMax < rMin) return std::nullopt;
        for (int i = 0; i < kPlaceAttempts; ++i) {
            float angle = random_.Range(0.0f, 2 * eng::kPi);
            float r = random_.Range(rMin, rMax);
            eng::Vec3 p{Hundredths(r * std::cos(angle)), 0, Hundredths(r * std::sin(angle))};
            if (IsFree(p, radius)) {
                Occupy(p, radius);
                return p;
            }
        }
        return std::nullopt;
    }

private:
    bool IsFree(eng::Vec3 p, float radius) const {
        for (const auto& [q, qr] : taken_)
            if (eng::Vec3::Distance(p, q) < radius + qr) return false;
        return true;
    }

    eng::Random& random_;
    std::vector<std::pair<eng::Vec3, float>> taken_;
};

class Builder {
public:
    // The altered seed gives the places a random sequence apart from the generator's, which gets
    // the plain seed. places_ holds a reference to random_, so a Builder must not be copied or
    // moved.
    Builder(const World_Plan& plan, float outer, std::uint64_t seed)
        : plan_(plan), outer_(outer), random_(seed ^ 0x5eedf00dULL), places_(random_) {}

    // The order of the steps is part of the result: each object avoids only what came before it,
    // and all draw from one random sequence. Reordering steps or adding a draw changes the layout
    // that a given seed produces.
    std::string PlaceAll(World_Layout& w) {
        w.king = {0, 0, 0};
        places_.Occupy(w.king, 4);
        for (float deg : {240.0f, 270.0f, 300.0f}) {
            float a = deg * eng::kDeg2Rad;
            // These spots lie 2.5 from the king, inside his reserved disc of 4, and so need no
            // disc of their own. The angle of 240 degrees gives (-1.25, 0, -2.17).
            w.unloadPlaces.push_back({Hundredths(2.5f * std::cos(a)), 0, Hundredths(2.5f * std::sin(a))});
        }
        w.copperGate = {{0, 0, 0}, plan_.copperGateRange};
        Obstacles(w);
        Sites(w);
        Specials(w);
        for (size_t i = 0; i < plan_.bosses.size() && error_.empty(); ++i) {
            // Bosses start at 40, 58, 76 and so on, each in a ring 8 wide. The second one needs
            // outer_ to be at least 66, since places end at outer_ - 8.
            float r = 40 + 18 * static_cast<float>(i);
            if (auto p = Need("boss " + plan_.bosses[i], r, std::min(r + 8, outer_ - 8), 4))
                w.bosses.push_back({"boss_" + std::to_string(i), plan_.bosses[i], 99, *p});
        }
        for (size_t i = 0; i < plan_.landmarks.size() && error_.empty(); ++i)
            if (auto p = Need("landmark " + plan_.landmarks[i], 14, outer_ - 10, 3))
                w.landmarks.push_back({"landmark_" + std::to_string(i), plan_.landmarks[i], *p});
        return error_;
    }

private:
    // Keeps the first error: once one is set, later calls return nothing and leave the message
    // alone. The outer limit grows by 6 per round, so a house ring ending at 22 is tried to 22,
    // 28, 34 and 40, but not past outer_ - 8. rMin never moves, so an rMin beyond that limit fails
    // in each round.
    std::optional<eng::Vec3> Need(const std::string& what, float rMin, float rMax, float radius) {
        if (!error_.empty()) return std::nullopt;
        // A crowded ring is widened outward a few times before giving up.
        std::optional<eng::Vec3> p;
        for (int widen = 0; widen < 4 && !p; ++widen) p = places_.Find(rMin, std::min(rMax + 6.0f * widen, outer_ - 8), radius);
        if (!p) error_ = "world " + std::to_string(plan_.world) + ": no room for " + what;
        return p;
    }

    void Obstacles(World_Layout& w) {
        for (int i = 0; i < plan_.lakes; ++i) {
            float radius = random_.Range(2.5f, 4.5f);
            if (auto p = Need("a lake", 26, outer_ - 8, radius + 4))
                w.obstacles.push_back({"lake_" + std::to_string(i), Obstacle_Shape::Circle, *p, Hundredths(radius), {}});
        }
        for (int i = 0; i < plan_.cliffs; ++i) {
            // The cliff is drawn narrow in x and long in z, and the swap below lays it along the
            // other axis. Its reserved disc uses the longer half, so a half length of 6 reserves
            // 10 whichever way it lies.
            eng::Vec2 half{Hundredths(random_.Range(1.2f, 2.0f)), Hundredths(random_.Range(3.0f, 6.0f))};
            if (random_.Range(0, 2)) std::swap(half.x, half.y);
            if (auto p = Need("a cliff", 30, outer_ - 10, std::max(half.x, half.y) + 4))
                w.obstacles.push_back({"cliff_" + std::to_string(i), Obstacle_Shape::Box, *p, 0, half});
        }
    }

    void Site(World_Layout& w, Site_Kind kind, const std::string& name, const std::string& templ, float rMin,
              float rMax, float range) {
        // The extra 1.5 separates neighbours: two houses with range 3 stand at least 9 apart,
        // which leaves 3 between their detector circles.
        auto p = Need("site " + name, rMin, rMax, range + 1.5f);
        if (!p) return;
        Layout_Site s{NodeKey("Builder", kind == Site_Kind::Farm, *p), name, kind, templ, *p, {*p, range}, false, ""};
        w.sites.push_back(s);
    }

    void Sites(World_Layout& w) {
        for (int i = 0; i < plan_.houses; ++i) Site(w, Site_Kind::House, "house_" + std::to_string(i), "House", 6, 22, 3);
        for (int i = 0; i < plan_.buildings; ++i)
            Site(w, Site_Kind::Building, "building_" + std::to_string(i), kBuildingTemplates[i % 3], 8, 26, 3.5f);
        for (int i = 0; i < plan_.decorations; ++i)
            Site(w, Site_Kind::Decoration, "decoration_" + std::to_string(i), kDecorationTemplates[i % 6], 5, 20, 2);
        for (int i = 0; i < plan_.farms && error_.empty(); ++i) Farm(w, i);
    }

    // Plots sit 2 apart around a centre on a half unit, so their truncated keys never meet.
    void Farm(World_Layout& w, int i) {
        std::string name = "farm_" + std::to_string(i);
        Site(w, Site_Kind::Farm, "farm_site_" + std::to_string(i), "Farm", 10, 24, 3.5f);
        // Without this stop, back() below would pick the site of something else when no room was
        // found.
        if (!error_.empty()) return;
        Layout_Site& site = w.sites.back();
        // 12.34 becomes 12.5 and -3.2 becomes -3.5. The centre moves by at most 0.5 on each axis,
        // about 0.71 in all, which the 1.5 of spare room in the disc reserved by Site absorbs.
        eng::Vec3 c{std::floor(site.position.x) + 0.5f, 0, std::floor(site.position.z) + 0.5f};
        site.position = site.detector.center = c;
        // The key is made from the position, so it has to be made again after the move.
        site.uid = NodeKey("Builder", true, c);
        site.farm = name;
        Layout_Farm farm{FarmKey(c), name, c, {}};
        // The smallest square grid that holds the plots: 5 plots give a side of 3 and offsets of
        // -2, 0 and 2. Plot 4 then falls in column 1 of row 1, which is the centre itself.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(plan_.plotsPerFarm))));
        for (int k = 0; k < plan_.plotsPerFarm; ++k) {
            eng::Vec3 p = c + eng::Vec3{2.0f * static_cast<float>(k % side) - (side - 1), 0,
                                        2.0f * static_cast<float>(k / side) - (side - 1)};
            farm.plots.push_back({NodeKey("Farmer", false, p), p});
        }
        w.farms.push_back(std::move(farm));
    }

    void Special(World_Layout& w, Special_Place_Kind kind, const std::string& name, const char* templ, float rMin,
                 float rMax, bool detector) {
        auto p = Need(name, rMin, std::min(rMax, outer_ - 8), 4);
        if (!p) return;
        w.specialPlaces.push_back({NodeKey("Explorer", false, *p), name, kind, templ, *p, detector, {*p, 3}});
    }

    // The ruin, dungeon and portal are placed in every world, and only the number of treasure
    // holes comes from the plan. The portal starts at 56, so outer_ must be at least 64 or the
    // build fails.
    void Specials(World_Layout& w) {
        Special(w, Special_Place_Kind::MuseumRuin, "museum_ruin", "Museum_Ruin", 22, 32, false);
        Special(w, Special_Place_Kind::Dungeon, "dungeon_0", "Dungeon", 38, 50, true);
        Special(w, Special_Place_Kind::Portal, "portal", "Portal", 56, 68, true);
        for (int i = 0; i < plan_.treasureHoles; ++i)
            Special(w, Special_Place_Kind::TreasureHole, "treasure_hole_" + std::to_string(i), "Treasure_Hole", 20,
                    outer_ - 10, false);
    }

    const World_Plan& plan_;
    float outer_;
    eng::Random random_;
    Place_Finder places_;
    std::string error_;
};

// Gathers the spots the generator has to know about, with the world's x and z as the flat x and y.
// Lakes and cliffs are not among them, as they reach the generator through SetBlocked.
std::vector<eng::Vec2> SpecialLocations(const World_Layout& w) {
    std::vector<eng::Vec2> out{{w.king.x, w.king.z}};
    for (const auto& u : w.unloadPlaces) out.push_back({u.x, u.z});
    for (const auto& s : w.specialPlaces) out.push_back({s.position.x, s.position.z});
    for (const auto& b : w.bosses) out.push_back({b.position.x, b.position.z});
    for (const auto& l : w.landmarks) out.push_back({l.position.x, l.position.z});
    return out;
}

std::string Verify(const World_Layout& w) {
    // Through the loader, so that what is written is exactly what the game will read.
    World_Layout_Result again = ParseWorldLayout(WorldLayoutToJson(w));
    if (!again.ok()) return again.error;
    std::vector<std::string> problems = CheckWorldLayout(again.layout);
    // Reports the first problem in full and the others only by their total.
    return problems.empty() ? "" : problems.front() + " (" + std::to_string(problems.size()) + " problems)";
}

}  // namespace

// Fails early with an empty layout when the settings, the map or the placing do not work out. A
// layout that fails only the closing check is returned filled, together with its error, so callers
// must look at the error first.
World_Layout_Build_Result BuildWorldLayout(const Map_Generator_Data& data, const Generator_Config& config, int world,
                                           std::uint64_t seed) {
    World_Layout_Build_Result r;
    const World_Plan* plan = config.Find(world);
    if (!plan) return {{}, "the generator settings have no world " + std::to_string(world)};
    if (plan->mapNumber >= static_cast<int>(data.maps.size()))
        return {{}, "world " + std::to_string(world) + " uses map entry " + std::to_string(plan->mapNumber) +
                        " but the map data has " + std::to_string(data.maps.size()) + " maps"};
    const auto& map = data.maps[static_cast<size_t>(plan->mapNumber)];
    Map_Generator gen(map, config.settings, seed);
    gen.SetDenseGaps(config.denseFromZone, config.denseSettings);
    if (std::string e = gen.Check(); !e.empty()) return {{}, e};

    World_Layout& w = r.layout;
    w.world = world;
    w.mapNumber = plan->mapNumber;
    w.seed = seed;
    // The last zone's radius, scaled by the settings, is the world's edge: a scale of 10 and a
    // last radius of 9 give 90. The map therefore needs at least one zone, in order from the
    // centre outward.
    const float outer = config.settings.radius * map.datas.back().radius;
    w.ground = {outer + plan->groundMargin, plan->groundTile};
    const int within = plan->placesWithinZone;
    if (within >= static_cast<int>(map.datas.size()))
        return {{}, "world " + std::to_string(world) + ": placesWithinZone " + std::to_string(within) + " is beyond its " +
                        std::to_string(map.datas.size()) + " zones"};
    // A negative placesWithinZone lets places use the whole world; otherwise they stay within the
    // outer radius of the zone with that index.
    const float placesOuter = within < 0 ? outer : config.settings.radius * map.datas[static_cast<size_t>(within)].radius;
    Builder builder(*plan, placesOuter, seed);
    if (std::string e = builder.PlaceAll(w); !e.empty()) return {{}, e};

    // This must follow PlaceAll, which fills the lists read here, and come before the resources
    // are generated.
    gen.SetSpecialLocations(SpecialLocations(w));
    const World_Layout& placed = w;
    // The function refers to the layout inside r instead of copying it, which holds because gen
    // and r live in the same call. It also blocks the last unit before the edge of the ground.
    gen.SetBlocked([&placed](eng::Vec2 p) {
        if (p.Length() > placed.ground.radius - 1) return true;
        for (const auto& o : placed.obstacles)
            if (Layout_Navigation::InsideObstacle(o, p, kObstacleMarkerClearance)) return true;
        return false;
    });
    gen.GenerateResourcesAllZone();
    w.zones = gen.zones();
    // Comes last because the zones are part of what is written and checked.
    r.error = Verify(w);
    return r;
}

}  // namespace game
