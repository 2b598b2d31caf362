#pragma once
// The demo's unit: walks its NavAgent's path to each goal in turn. When the navigation mesh
// changes under it, it plans again from where it stands - at once when it knows of no wall,
// otherwise only when its path passes near the wall, through DemoReplans, before it gets there.
// A unit the wall rose over steps out to the nearest point of the mesh.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/nav/nav_path.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class NavObstacle;
}

namespace demo {

class DemoWalker : public eng::Component {
public:
    // Footprint growth, past the agent radius, within which a path counts as passing the wall:
    // it bends round it, so the wall's fall may open a shorter way.
    static constexpr float kWallMargin = 0.25f;
    // When a walker passing the wall asks to plan again: not urgent, after the ones walking into it.
    static constexpr float kPassingSeconds = 1.0f;
    // How far a unit caught inside the wall looks for the mesh.
    static constexpr float kStepOutDistance = 1.5f;

    std::vector<eng::Vec3> goals;
    float speed = 1.6f;  // units per second
    // The obstacle that switches under the walker's feet (the demo's wall).
    eng::Ref<eng::NavObstacle> wall;

    // Raised when the walker sets off towards a goal (its index in goals).
    eng::Event<std::size_t> onTripStarted;

    const eng::NavPath& path() const { return path_; }
    std::size_t goalIndex() const { return goal_; }
    int plans() const { return plans_; }
    int tripsDone() const { return trips_; }
    // Share of the current trip walked, 0..1.
    float tripShare() const;
    // The mesh changed since the path was planned.
    bool pathStale() const;
    // Plans again from where it stands.
    void Replan() { Plan(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Plan();
    void StartTrip(std::size_t goal);
    void CheckMesh();
    void Walk(float step);
    // Distance along the rest of the path to where it enters the rect (ground plane, x-z), if
    // it does.
    std::optional<float> DistanceInto(const eng::Rect& zone) const;
    // Seconds until the walker would need its new path, or none when the path keeps clear of
    // the wall.
    std::optional<float> ReplanDue() const;

    eng::NavPath path_;
    std::size_t next_ = 0;  // the corner walked towards
    std::size_t goal_ = 0;
    std::uint64_t plannedVersion_ = 0;  // the mesh the path was planned on
    std::uint64_t checkedVersion_ = 0;  // the mesh last checked against the path
    float walked_ = 0;                  // along the current trip
    int plans_ = 0;
    int trips_ = 0;
};

}  // namespace demo
