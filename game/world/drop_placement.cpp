/*
 * Finds a landing spot by random search first and by a fixed spiral second. Place repeats
 * RandomDropPosition with a fresh centre until a spot is free, and turns to Fallback when a search
 * is exhausted or the repeats run out.
 */
#include "game/world/drop_placement.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"

namespace game {

// Draws from the negative side, then replaces that with a positive draw about half the time. With
// a range of 1 to 3 the result lies in -3 to -1 or 1 to 3, so neither x nor z comes closer to the
// centre than the minimum.
float Drop_Placement::Axis(float max) const {
    float v = random_.Range(-max, -minRange_);
    if (random_.Range(0, 2) == 1) v = random_.Range(minRange_, max);
    return v;
}

eng::Vec3 Drop_Placement::Offsets(float max) const {
    const float x = Axis(max);
    const float z = Axis(max);
    return {x, 0, z};
}

bool Drop_Placement::IsOnMesh(eng::Vec3 q) const {
    eng::NavHit hit;
    return nav_ && nav_->SamplePosition(q, kMeshSampleDistance, hit);
}

// The comparison is strict, so a distance of exactly 1.0 is accepted.
bool Drop_Placement::IsDropCloseToOtherDrop(eng::Vec3 q, const std::vector<eng::Vec3>& batch) {
    for (const eng::Vec3& p : batch)
        if (eng::Vec3::Distance(p, q) < kMinDistanceInBatch) return true;
    return false;
}

eng::Vec3 Drop_Placement::RandomDropPosition(eng::Vec3 c, const std::vector<eng::Vec3>& batch, bool* exhausted) const {
    float max = maxRange_;
    int n = kBudget;
    eng::Vec3 q = c + Offsets(max);
    while (true) {
        if (n <= 0) {
            // The last candidate is tested against the mesh only, so it may lie close to another
            // pickup of the batch.
            const bool usable = IsOnMesh(q);
            if (exhausted) *exhausted = !usable;
            return q;
        }
        // The batch test first: it is a few distances, the mesh test a search of the tile.
        if (!IsDropCloseToOtherDrop(q, batch) && IsOnMesh(q)) break;
        q = c + Offsets(max);
        --n;
        // With an outer range of 3, redraws 1 to 50 use 3, the next fifty use 6, and the last
        // fifty use 96.
        if (n % kDoubleEvery == 0) max *= 2;
    }
    if (exhausted) *exhausted = false;
    return q;
}

eng::Vec3 Drop_Placement::Fallback(eng::Vec3 nodePos, const std::function<bool(eng::Vec3)>& isTaken) const {
    eng::Vec3 base = nodePos;
    eng::NavHit hit;
    // Takes x and z from the mesh but keeps the node's height.
    if (nav_ && nav_->SamplePosition(nodePos, kFallbackSearch, hit)) base = {hit.position.x, nodePos.y, hit.position.z};
    // Spots on a widening spiral around the base, until one is on the mesh and free.
    for (int i = 0; i <= kFallbackNudges; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;  // golden angle: no two spots line up
        const float radius = 0.1f * std::sqrt(static_cast<float>(i));
        eng::Vec3 q = base + eng::Vec3{std::cos(angle) * radius, 0, std::sin(angle) * radius};
        // The first spot is the base itself and the last lies about 0.57 away. If even the base is
        // off the mesh, the mesh test is dropped and only a free spot is required.
        if ((IsOnMesh(q) || !IsOnMesh(base)) && !isTaken(q)) return q;
    }
    eng::Log::Error("Drop_Placement >> no free spot near the node; the pickup shares a spot.");
    return base;
}

eng::Vec3 Drop_Placement::Place(const std::function<eng::Vec3()>& drawCentre, eng::Vec3 nodePos,
                                const std::vector<eng::Vec3>& batch, const std::function<bool(eng::Vec3)>& isTaken) const {
    for (int pass = 0; pass <= kMaxTakenRedraws; ++pass) {
        bool exhausted = false;
        eng::Vec3 p = RandomDropPosition(drawCentre(), batch, &exhausted);
        // An exhausted search ends the attempts at once; only a taken spot leads to another
        // search.
        if (exhausted) break;
        if (!isTaken(p)) return p;
    }
    return Fallback(nodePos, isTaken);
}

}  // namespace game
