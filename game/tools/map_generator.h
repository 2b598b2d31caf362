#pragma once
// Lays out a world's zones: counts of markers per kind and level from the map design data,
// candidate grid points per zone ring, and the scatter of the markers over those points with
// minimum gaps between kinds and away from special locations. Runs offline (village
// --generate-map); the game reads only the resulting layout.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/tools/map_generator_data.h"
#include "engine/core/random.h"
#include "game/world/world_layout.h"

namespace game {

// The generator's own settings; the defaults are those after ResetVariables.
struct Map_Generator_Settings {
    float radius = 18;  // the walk unit: a row radius of 1 is this many world units
    float gridGapLv1 = 1.6f;
    float gridGapLv2 = 2.6f;
    float gridGapLv3 = 3.4f;
    float previousZoneAdditionalRadius = 1.8f;
    float bushVsOtherMinGap = 2.4f;
    float bushLargeVsOtherMinGap = 2.8f;
    float stoneAndCopperVsOtherMinGap = 3.2f;
    float treeLv1AndLv2VsOtherMinGap = 4.2f;
    float specialLocationMinGap = 5;

    // Empty when usable; otherwise names the value that would hang the grid loops.
    std::string Check() const;
};

class Map_Generator {
public:
    static constexpr int kMaxGridRadius = 500;  // beyond this a grid would not fit in memory

    // One zone's counts (per type tree, fruits, stone, marble and level lv1..lv5) and grids.
    struct ZoneData {
        std::array<std::array<int, 5>, 4> counts{};
        std::vector<eng::Vec2> gridsSpacing1, gridsSpacing2, gridsSpacing3;  // grid x, grid y
    };

    Map_Generator(const Map_Generator_Data::Map& map, const Map_Generator_Settings& settings, std::uint64_t seed);

    // Markers keep `specialLocationMinGap` away from these points (grid x, grid y).
    void SetSpecialLocations(std::vector<eng::Vec2> points) { specialLocationPositions_ = std::move(points); }
    // From `fromZone` on, the zones are scattered with the grid and minimum gaps of `dense`.
    void SetDenseGaps(int fromZone, const Map_Generator_Settings& dense);
    // Grid points for which this answers true are never used (outside the ground, in water...).
    void SetBlocked(std::function<bool(eng::Vec2)> blocked) { blocked_ = std::move(blocked); }

    // Empty when the data and settings can be generated from; otherwise the reason.
    std::string Check() const;

    void GenerateZoneFolder();
    void CalculateZoneData();
    void CalculateGrid(int zone);
    void Spawn(int zone);
    void RandomizeSpecificZone(int zone);
    void SetZoneCannotAttack(int zone, bool isCannotAttack);
    void SetUIDToMapMarker();
    // Folders, counts, markers and their scatter for every zone, then the keys.
    void GenerateResourcesAllZone();

    static bool IsLevelAvailable(const Map_Generator_Data::Map::Data& d, int level, int type);
    // Grid point (x, y) to ground point (x, 0, y): the grid's y runs along the ground's z.
    static eng::Vec3 ToGround(eng::Vec2 gridPoint);

    const ZoneData& zoneData(int zone) const { return zoneDatas_.at(static_cast<size_t>(zone)); }
    const std::vector<Layout_Zone>& zones() const { return zones_; }
    float totalObject() const { return totalObject_; }

private:
    struct Pass;
    int GridRadius(int zone) const;
    float InnerRadius(int zone) const;
    void FilterRing(int zone, std::vector<eng::Vec2>& points) const;
    void RunPass(int zone, const Pass& pass, std::vector<eng::Vec2>& pool, std::vector<eng::Vec2>& placed,
                 std::vector<size_t>& unplaced);
    enum class Placement { Placed, Dropped, PoolEmpty };
    Placement PlaceOne(int zone, const Pass& pass, std::vector<eng::Vec2>& pool, Layout_Marker& marker,
                       std::vector<eng::Vec2>& placed);
    bool FailsSpecial(eng::Vec2 c, int& tries) const;
    bool FailsPlaced(const Pass& pass, const Layout_Marker& marker, eng::Vec2 c, int& tries) const;
    bool TakeFreeKey(const Layout_Marker& marker, std::vector<eng::Vec2>& pool, size_t& index, int& tries);

    Map_Generator_Data::Map map_;
    Map_Generator_Settings s_;  // those of the zone being scattered
    Map_Generator_Settings base_, dense_;
    int denseFromZone_ = -1;
    eng::Random random_;
    std::vector<ZoneData> zoneDatas_;
    std::vector<Layout_Zone> zones_;
    std::vector<eng::Vec2> specialLocationPositions_;
    std::function<bool(eng::Vec2)> blocked_;
    std::set<std::string> takenKeys_;  // node keys already given in this world
    float totalObject_ = 0;
};

}  // namespace game
