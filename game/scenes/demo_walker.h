#pragma once
// The demo's unit: walks its NavAgent's path to each goal in turn, and plans again from where
// it stands whenever the navigation mesh changes under it (an obstacle switched on or off).
#include <cstddef>
#include <vector>

#include "engine/core/event.h"
#include "engine/nav/nav_path.h"
#include "engine/scene/component.h"

namespace game {

class DemoWalker : public eng::Component {
public:
    std::vector<eng::Vec3> goals;
    float speed = 1.6f;  // units per second

    // Raised when the walker sets off towards a goal (its index in goals).
    eng::Event<std::size_t> onTripStarted;

    const eng::NavPath& path() const { return path_; }
    std::size_t goalIndex() const { return goal_; }
    int plans() const { return plans_; }
    int tripsDone() const { return trips_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Plan();
    void StartTrip(std::size_t goal);

    eng::NavPath path_;
    std::size_t next_ = 0;  // the corner walked towards
    std::size_t goal_ = 0;
    std::uint64_t plannedVersion_ = 0;
    int plans_ = 0;
    int trips_ = 0;
};

}  // namespace game
