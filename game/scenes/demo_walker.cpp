/*
 * Moves an entity along a planned path, corner by corner, and loops through its goals. StartTrip
 * picks the goal and announces it, Plan fills path_ and resets next_, and OnUpdate spends each
 * frame's distance on the corners left.
 */
#include "game/scenes/demo_walker.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

void DemoWalker::OnStart() {
    if (!goals.empty()) StartTrip(0);
}

void DemoWalker::StartTrip(std::size_t goal) {
    goal_ = goal;
    onTripStarted.Invoke(goal_);
    Plan();
}

void DemoWalker::Plan() {
    auto* agent = entity().GetComponent<eng::NavAgent>();
    if (!agent) return;
    // OnUpdate moves the transform itself, so the agent is brought there before it plans.
    agent->Warp(transform().position());
    agent->CalculatePath(goals[goal_], path_);
    plannedVersion_ = world().Service<eng::NavMesh>().version();
    next_ = 1;
    ++plans_;
}

void DemoWalker::OnUpdate() {
    if (goals.empty()) return;
    if (world().Service<eng::NavMesh>().version() != plannedVersion_) Plan();
    const auto& corners = path_.corners();
    float step = speed * eng::Time::Get().deltaTime;
    // One frame can pass several corners: with a step of 0.08 and a corner 0.03 away, 0.05 is left
    // for the next.
    while (step > 0 && next_ < corners.size()) {
        eng::Vec3 at = transform().position();
        eng::Vec3 target = corners[next_];
        float left = eng::Vec3::Distance(at, target);
        if (auto* sprite = entity().GetComponent<eng::SpriteRenderer>(); sprite && std::fabs(target.x - at.x) > 1e-3f)
            sprite->flipX = target.x < at.x;
        transform().SetPosition(eng::Vec3::MoveTowards(at, target, step));
        step -= left;
        if (step >= 0) ++next_;
    }
    if (next_ >= corners.size()) {
        ++trips_;
        StartTrip((goal_ + 1) % goals.size());
    }
}

}  // namespace game
