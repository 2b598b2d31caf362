// The scatter of one zone's markers over its grid points.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/tools/map_generator.h"
#include "game/world/node_key.h"

namespace game {
namespace {

const eng::Vec2 kAdditionalCheck{0, 3};  // the point 3 units below a candidate on the grid's y

// Large and small trees split at size 2 with no overlap, so a tree is handled by exactly one pass.
bool IsLargeTree(const Layout_Marker& m) { return m.kind == Marker_Kind::Tree && m.size >= 2; }
bool IsSmallTree(const Layout_Marker& m) { return m.kind == Marker_Kind::Tree && m.size < 2; }
bool IsLargeBush(const Layout_Marker& m) { return m.kind == Marker_Kind::Bush && m.size >= 3; }
bool IsRockOrCopper(const Layout_Marker& m) { return m.kind == Marker_Kind::Rock || m.kind == Marker_Kind::Copper; }
bool IsBush(const Layout_Marker& m) { return m.kind == Marker_Kind::Bush; }

// Built from the same ground point that PlaceOne stores as the marker's position, so a key tested
// before placing equals the one recorded afterwards.
std::string KeyOf(const Layout_Marker& m, eng::Vec2 c) {
    return NodeKey(WorkerTypeName(m.kind), false, Map_Generator::ToGround(c));
}

// Keeps the points at even indices: of five points, those at 0, 2 and 4 remain.
std::vector<eng::Vec2> EvenPositions(const std::vector<eng::Vec2>& grid) {
    std::vector<eng::Vec2> out;
    for (size_t i = 0; i < grid.size(); i += 2) out.push_back(grid[i]);
    return out;
}

}  // namespace

// One of the four passes: which markers, from which pool, against which placed points.
struct Map_Generator::Pass {
    bool (*handles)(const Layout_Marker&);
    // Pointers to the caller's lists, not copies, so a pass sees the points added by the passes
    // before it.
    std::vector<const std::vector<eng::Vec2>*> comparedWith;
    // Null for a pass without a gap check; FailsPlaced then returns before it touches comparedWith
    // or gapName.
    float (*gap)(const Map_Generator_Settings&, const Layout_Marker&);
    const char* (*gapName)(const Layout_Marker&);
    const char* poolEmptyError;
};

// Scatters one zone in four passes over three pools of grid points, then removes the markers that
// got no point.
void Map_Generator::RandomizeSpecificZone(int zone) {
    if (zone < 0 || zone >= static_cast<int>(zones_.size())) {
        eng::Log::Error("Zone " + std::to_string(zone) + " folder is null");
        return;
    }
    // The gap checks read s_, so the zone's settings must be in place before any pass runs; base_
    // is put back at the end. With denseFromZone_ at -1 the base settings apply to every zone.
    s_ = denseFromZone_ >= 0 && zone >= denseFromZone_ ? dense_ : base_;
    CalculateGrid(zone);
    eng::Log::Info("RandomizeSpecificZone >> zone: " + std::to_string(zone));
    const ZoneData& zd = zoneDatas_[static_cast<size_t>(zone)];
    std::vector<eng::Vec2> full[3] = {zd.gridsSpacing1, zd.gridsSpacing2, zd.gridsSpacing3};
    std::vector<eng::Vec2> pool[3];
    for (int k = 0; k < 3; ++k) {
        // Thinning comes before the ring filter, so the alternation follows the order of the whole
        // grid and not that of the points left in the ring.
        pool[k] = EvenPositions(full[k]);
        FilterRing(zone, pool[k]);
        FilterRing(zone, full[k]);
    }
    Layout_Zone& folder = zones_[static_cast<size_t>(zone)];
    size_t space[3] = {0, 0, 0};
    for (const auto& m : folder.markers) {
        // Counts the demand on each pool by the same split as poolOf: bushes on spacing 1, large
        // trees on spacing 3, the rest on spacing 2.
        if (IsBush(m)) ++space[0];
        else if (IsLargeTree(m)) ++space[2];
        else ++space[1];
    }
    for (int k = 0; k < 3; ++k) {
        std::string n = std::to_string(k + 1);
        eng::Log::Info("space" + n + "ObjectCount: " + std::to_string(space[k]));
        eng::Log::Info("gridSpacing" + n + "ToSpawnPositions: " + std::to_string(pool[k].size()));
        // An equal count is enough. With 40 markers and 30 thinned points the full ring is used
        // instead; if that is still too small, the surplus markers end up in `unplaced`.
        if (pool[k].size() >= space[k]) continue;
        eng::Log::Error("Zone: " + std::to_string(zone) + " >> Use full size grid spacing " + n +
                        " instead, Be aware! This going to be bad object alignment.");
        pool[k] = full[k];
        eng::Log::Info("gridSpacing" + n + "ToSpawnPositions: " + std::to_string(pool[k].size()));
    }
    std::vector<eng::Vec2> placed[3];
    auto treeGap = [](const Map_Generator_Settings& s, const Layout_Marker&) { return s.treeLv1AndLv2VsOtherMinGap; };
    auto stoneGap = [](const Map_Generator_Settings& s, const Layout_Marker&) { return s.stoneAndCopperVsOtherMinGap; };
    auto bushGap = [](const Map_Generator_Settings& s, const Layout_Marker& m) {
        return IsLargeBush(m) ? s.bushLargeVsOtherMinGap : s.bushVsOtherMinGap;
    };
    // The order matters: large trees go first because the other three passes keep a gap from
    // placed[2], and bushes go last because they also keep one from placed[1]. Moving a pass ahead
    // of one it compares with would leave it an empty list to check.
    const Pass passes[] = {
        {IsLargeTree, {}, nullptr, nullptr, "Error not have enought grid Lv.3"},
        {IsSmallTree, {&placed[2]}, treeGap, [](const Layout_Marker&) { return "treeLv1AndLv2VsOtherMinGap"; },
         "Error not have enought grid Lv.2"},
        {IsRockOrCopper, {&placed[2]}, stoneGap, [](const Layout_Marker&) { return "stoneAndCopperVsOtherMinGap"; },
         "Error not have enought grid Lv.2"},
        {IsBush, {&placed[1], &placed[2]}, bushGap,
         [](const Layout_Marker& m) { return IsLargeBush(m) ? "bushLargeVsOtherMinGap" : "bushVsOtherMinGap"; },
         "Error not have enought grid Lv.1"},
    };
    // Small trees and rocks share pool 1 and its placed list, so a point taken by a tree is gone
    // when the rocks are drawn.
    const int poolOf[] = {2, 1, 1, 0};
    std::vector<size_t> unplaced;
    for (int p = 0; p < 4; ++p) RunPass(zone, passes[p], pool[poolOf[p]], placed[poolOf[p]], unplaced);
    // A marker that found no point would stay at the origin under the King, sharing its key with
    // every other such marker: leave it out instead.
    if (!unplaced.empty())
        eng::Log::Error("Zone: " + std::to_string(zone) + " >> " + std::to_string(unplaced.size()) +
                        " markers found no grid point and are left out");
    // Erasing from the highest index down keeps the remaining indices valid, which needs
    // `unplaced` in ascending order.
    for (size_t i = unplaced.size(); i-- > 0;) folder.markers.erase(folder.markers.begin() + static_cast<long>(unplaced[i]));
    s_ = base_;
}

void Map_Generator::RunPass(int zone, const Pass& pass, std::vector<eng::Vec2>& pool, std::vector<eng::Vec2>& placed,
                            std::vector<size_t>& unplaced) {
    auto& markers = zones_[static_cast<size_t>(zone)].markers;
    bool poolEmpty = false;
    for (size_t i = 0; i < markers.size(); ++i) {
        if (!pass.handles(markers[i])) continue;
        // Once the pool has run empty, the remaining markers of the pass are recorded without a
        // draw and the error is logged only once.
        Placement r = poolEmpty ? Placement::PoolEmpty : PlaceOne(zone, pass, pool, markers[i], placed);
        if (r == Placement::PoolEmpty && !poolEmpty) eng::Log::Error(pass.poolEmptyError);
        poolEmpty = poolEmpty || r == Placement::PoolEmpty;
        // Sorted insertion keeps the list ascending across passes: if one pass leaves out marker 7
        // and a later one marker 3, the list reads 3, 7.
        if (r != Placement::Placed) unplaced.insert(std::upper_bound(unplaced.begin(), unplaced.end(), i), i);
    }
}

Map_Generator::Placement Map_Generator::PlaceOne(int zone, const Pass& pass, std::vector<eng::Vec2>& pool,
                                                 Layout_Marker& marker, std::vector<eng::Vec2>& placed) {
    if (pool.empty()) return Placement::PoolEmpty;
    // One budget of rejections is shared by the special location, gap and key checks. When it is
    // spent, the first two log an error and accept the point, which ends the loop: with 3 points
    // in the pool, at most 3 draws are rejected and the fourth stands.
    int tries = static_cast<int>(pool.size());
    size_t index = 0;
    for (;;) {
        index = static_cast<size_t>(random_.Range(0, static_cast<int>(pool.size())));
        if (FailsSpecial(pool[index], tries)) continue;
        if (FailsPlaced(pass, marker, pool[index], tries)) continue;
        break;
    }
    // May change `index`, so the point is looked up in the pool again below. A failure leaves the
    // pool as it was for the next marker.
    if (!TakeFreeKey(marker, pool, index, tries)) {
        eng::Log::Error("Zone: " + std::to_string(zone) + " >> no grid point with a free node key for " + marker.nodeTemplate);
        return Placement::Dropped;
    }
    marker.position = ToGround(pool[index]);
    takenKeys_.insert(KeyOf(marker, pool[index]));
    placed.push_back(pool[index]);
    // Must come last, since the position, the key and the placed entry are all read through
    // `index`. Removing the point prevents a second marker from drawing it.
    pool.erase(pool.begin() + static_cast<long>(index));
    return Placement::Placed;
}

bool Map_Generator::FailsSpecial(eng::Vec2 c, int& tries) const {
    for (eng::Vec2 s : specialLocationPositions_) {
        // A distance equal to the gap is accepted.
        if (eng::Vec2::Distance(c, s) >= s_.specialLocationMinGap) continue;
        // The comma expression spends one try and then returns true.
        if (tries > 0) return --tries, true;
        eng::Log::Error("(Special Locations) Please lower min gap for variable: specialLocationMinGap");
    }
    return false;
}

bool Map_Generator::FailsPlaced(const Pass& pass, const Layout_Marker& marker, eng::Vec2 c, int& tries) const {
    if (!pass.gap) return false;
    const float gap = pass.gap(s_, marker);
    for (const auto* list : pass.comparedWith)
        for (eng::Vec2 p : *list) {
            // Both the candidate and the point 3 below it must clear the gap, so more room is kept
            // on the lower y side. With a gap of 4.2 and a candidate at (0, 0), a placed point at
            // (0, -6) rejects it, being 3 from (0, -3), while one at (0, 6) does not, at distances
            // 6 and 9.
            if (eng::Vec2::Distance(c, p) >= gap && eng::Vec2::Distance(c - kAdditionalCheck, p) >= gap) continue;
            if (tries > 0) return --tries, true;
            eng::Log::Error(std::string("Please lower min gap for variable: ") + pass.gapName(marker));
        }
    return false;
}

// Two nodes of one worker class whose positions truncate to the same whole numbers would share a
// save key; such a point is redrawn while tries remain, else the first free point is taken.
bool Map_Generator::TakeFreeKey(const Layout_Marker& marker, std::vector<eng::Vec2>& pool, size_t& index, int& tries) {
    while (takenKeys_.count(KeyOf(marker, pool[index]))) {
        if (tries <= 0) {
            // Falls back to a scan in pool order, which fails only when every point's key is
            // taken. `index` then equals the pool size and must not be used.
            for (index = 0; index < pool.size(); ++index)
                if (!takenKeys_.count(KeyOf(marker, pool[index]))) return true;
            return false;
        }
        --tries;
        index = static_cast<size_t>(random_.Range(0, static_cast<int>(pool.size())));
    }
    return true;
}

}  // namespace game
