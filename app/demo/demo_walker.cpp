/*
 * Walks a unit along its planned path, corner by corner, and keeps that path in step with the
 * navigation mesh. Each update checks the mesh, then walks, then starts the next trip if no
 * corners are left. Two mesh versions steer the replanning: checkedVersion_ makes sure a change is
 * weighed once, and plannedVersion_ tells DemoReplans whether a waiting request is still needed.
 */
#include "app/demo/demo_walker.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "app/demo/demo_replans.h"

namespace demo {
namespace {

// The share of the way from a to b (ground plane) at which the segment enters r, if it does.
std::optional<float> EntersAt(const eng::Rect& r, eng::Vec3 a, eng::Vec3 b) {
    // Clips the segment against the rect one axis at a time; t0 to t1 is the part still inside.
    // Going from x 0 to 10 through a rect from 4 to 6 enters at 0.4. A start inside the rect gives
    // 0.
    float t0 = 0, t1 = 1;
    const float d[2] = {b.x - a.x, b.z - a.z}, lo[2] = {r.x - a.x, r.y - a.z}, hi[2] = {r.xMax() - a.x, r.yMax() - a.z};
    for (int axis = 0; axis < 2; ++axis) {
        // No movement on this axis, so dividing is impossible: the segment is either outside for
        // its whole length or not limited here.
        if (d[axis] == 0) {
            if (lo[axis] > 0 || hi[axis] < 0) return std::nullopt;
            continue;
        }
        float enter = lo[axis] / d[axis], leave = hi[axis] / d[axis];
        // Moving towards smaller values meets the far side first.
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return std::nullopt;
    }
    return t0;
}

}  // namespace

void DemoWalker::OnStart() {
    if (!goals.empty()) StartTrip(0);
}

void DemoWalker::StartTrip(std::size_t goal) {
    goal_ = goal;
    walked_ = 0;
    onTripStarted.Invoke(goal_);
    Plan();
}

void DemoWalker::Plan() {
    auto* agent = entity().GetComponent<eng::NavAgent>();
    if (!agent) return;
    const eng::NavMesh& mesh = world().Service<eng::NavMesh>();
    eng::NavHit out;
    // Looks for a nearby point only when the agent cannot be placed where the unit stands. The
    // transform moves too, because walking and measuring start from it.
    if (!agent->Warp(transform().position()) && mesh.SamplePosition(transform().position(), kStepOutDistance, out)) {
        transform().SetPosition(out.position);
        agent->Warp(out.position);
    }
    agent->CalculatePath(goals[goal_], path_);
    // Marks the path as current, so a request still queued in DemoReplans is dropped.
    plannedVersion_ = checkedVersion_ = mesh.version();
    // Corner 0 is where the path starts, so the unit heads for corner 1.
    next_ = 1;
    ++plans_;
}

bool DemoWalker::pathStale() const { return world().Service<eng::NavMesh>().version() != plannedVersion_; }

std::optional<float> DemoWalker::DistanceInto(const eng::Rect& zone) const {
    const auto& corners = path_.corners();
    eng::Vec3 from = transform().position();
    float along = 0;
    for (std::size_t i = next_; i < corners.size(); ++i) {
        const float length = eng::Vec3::Distance(from, corners[i]);
        // With 2 units behind it, entering a quarter of the way along a 4 unit leg gives 3.
        if (auto t = EntersAt(zone, from, corners[i])) return along + *t * length;
        along += length;
        from = corners[i];
    }
    return std::nullopt;
}

// Needs a wall, which CheckMesh has tested. A path entering the carved area is due after distance
// over speed, so 3.2 units at 1.6 give 2 seconds; the lower bound on speed avoids dividing by
// zero.
std::optional<float> DemoWalker::ReplanDue() const {
    const float radius = world().Service<eng::NavMesh>().settings().agentRadius;
    const eng::NavShape shape = wall->WorldShape();
    // Into what the wall carves: before it gets there.
    if (auto d = DistanceInto(shape.GroundBounds(radius))) return *d / std::max(speed, 1e-3f);
    if (DistanceInto(shape.GroundBounds(radius + kWallMargin))) return kPassingSeconds;
    return std::nullopt;
}

void DemoWalker::CheckMesh() {
    const std::uint64_t version = world().Service<eng::NavMesh>().version();
    if (version == checkedVersion_) return;
    // Set before deciding, or a walker waiting in the queue would ask again every frame.
    checkedVersion_ = version;
    if (!wall) {
        Plan();
        return;
    }
    if (auto seconds = ReplanDue()) world().Service<DemoReplans>().Request(*this, *seconds);
    else plannedVersion_ = version;  // the change is elsewhere: the path still holds
}

float DemoWalker::tripShare() const {
    const auto& corners = path_.corners();
    float left = 0;
    eng::Vec3 from = transform().position();
    for (std::size_t i = next_; i < corners.size(); ++i) {
        left += eng::Vec3::Distance(from, corners[i]);
        from = corners[i];
    }
    // A longer detour lowers the share: 3 walked and 5 left is 0.375, with 9 left it is 0.25.
    // Without any distance it is 0 rather than 0/0.
    return walked_ + left > 0 ? walked_ / (walked_ + left) : 0.0f;
}

void DemoWalker::Walk(float step) {
    const auto& corners = path_.corners();
    // What is left of a step carries on round the corner: a step of 0.5 with 0.2 to go walks 0.3
    // along the next leg. Landing exactly on a corner also moves on to the next.
    while (step > 0 && next_ < corners.size()) {
        eng::Vec3 at = transform().position();
        eng::Vec3 target = corners[next_];
        float left = eng::Vec3::Distance(at, target);
        if (auto* sprite = entity().GetComponent<eng::SpriteRenderer>(); sprite && std::fabs(target.x - at.x) > 1e-3f)
            sprite->flipX = target.x < at.x;
        transform().SetPosition(eng::Vec3::MoveTowards(at, target, step));
        walked_ += std::min(step, left);
        step -= left;
        if (step >= 0) ++next_;
    }
}

void DemoWalker::OnUpdate() {
    // Without goals there is nothing to index in Plan, and the wrap below would divide by zero.
    if (goals.empty()) return;
    CheckMesh();
    Walk(speed * eng::Time::Get().deltaTime);
    if (next_ >= path_.corners().size()) {
        ++trips_;
        StartTrip((goal_ + 1) % goals.size());
    }
}

}  // namespace demo
