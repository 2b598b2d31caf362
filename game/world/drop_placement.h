#pragma once
// Where a pickup lands: a random spot in a ring around a stand slot, on the navigation mesh and
// at least 1.0 from the other pickups of the same batch, with a fixed budget of candidates. When
// the budget runs out on a spot off the mesh, or every spot drawn is already taken in the scene
// index, the pickup falls back to the mesh point nearest its node, so it never lands where no
// worker can walk and the search always ends.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace eng {
class NavMesh;
}

namespace game {

class Drop_Placement {
public:
    static constexpr int kBudget = 300;             // re-draws of one search
    static constexpr int kDoubleEvery = 50;         // the outer range doubles after this many
    static constexpr float kMeshSampleDistance = 0.01f;
    static constexpr float kMinDistanceInBatch = 1.0f;
    static constexpr int kMaxTakenRedraws = 20;     // fresh searches while the spot key is taken
    static constexpr float kFallbackSearch = 20.0f;  // how far from the node the fallback looks
    static constexpr int kFallbackNudges = 32;

    // nav may be null or unbuilt: then no point is on the mesh.
    Drop_Placement(const eng::NavMesh* nav, eng::Random& random, float minDropRange, float maxDropRange)
        : nav_(nav), random_(random), minRange_(minDropRange), maxRange_(maxDropRange) {}

    // The ring search around centre c against the batch's positions. The candidate left when the
    // budget is spent is taken only when it is on the mesh; `exhausted` tells the caller it was not.
    eng::Vec3 RandomDropPosition(eng::Vec3 c, const std::vector<eng::Vec3>& batch, bool* exhausted = nullptr) const;
    static bool IsDropCloseToOtherDrop(eng::Vec3 q, const std::vector<eng::Vec3>& batch);

    // The whole placement of one pickup: drawCentre gives a fresh stand-slot position per search,
    // isTaken tells whether a spot's position key is in the scene index. nodePos is the fallback.
    eng::Vec3 Place(const std::function<eng::Vec3()>& drawCentre, eng::Vec3 nodePos,
                    const std::vector<eng::Vec3>& batch, const std::function<bool(eng::Vec3)>& isTaken) const;

    bool IsOnMesh(eng::Vec3 q) const;

private:
    eng::Vec3 Offsets(float max) const;
    float Axis(float max) const;
    eng::Vec3 Fallback(eng::Vec3 nodePos, const std::function<bool(eng::Vec3)>& isTaken) const;

    const eng::NavMesh* nav_;
    eng::Random& random_;
    float minRange_;
    float maxRange_;
};

}  // namespace game
