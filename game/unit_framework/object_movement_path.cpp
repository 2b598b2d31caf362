// The path-move routine, frame by frame. Obstacle changes apply between frames (in the animate
// phase), which is why the search is spread over three frames: clear the unit's own start and
// target spots, compute the path with them cleared, then put them back.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/unit_framework/base_object.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/unit_framework/object_movement.h"

namespace game {
namespace {

// Squared, to be held against a SquaredReach: the floats of the squared ground distance.
float GroundSqrDistance(eng::Vec3 a, eng::Vec3 b) {
    b.y = a.y;
    return (a - b).SqrLength();
}

// How near a corner counts as reached, squared.
const float kCornerReach = SquaredReach(0.1f);

}  // namespace

eng::Routine Object_Movement::PathMove(float stoppingDistance) {
    co_await eng::NextFrame{};  // the frame of the order only yields
    pathSearches_ = 0;
    for (;;) {
        BeginPathSearch();
        co_await eng::NextFrame{};
        eng::NavAgent* a = agent.get();
        if (!a || !a->CalculatePath(m_Target(), path_)) path_.Clear();
        co_await eng::NextFrame{};
        ReEnableNavMeshObstacles();
        firstPos = transform().position();
        lerpTimer = 0;
        targetLerpTimer = 0;
        targetPositions.clear();
        AimAt(0);
        if (path_.found()) break;
        if (++pathSearches_ >= kMaxPathSearches) {
            GiveUp();
            co_return;
        }
    }
    pathSearches_ = 0;
    CheckIsTargetOutsideCurrentZoneArea();
    targetPositions.assign(path_.corners().begin(), path_.corners().end());
    targetPositions.push_back(m_Target());
    AimAt(0);
    const float speed = agent ? agent->speed() : 0;
    targetLerpTimer = SegmentSeconds(firstPos, targetPositions.front(), speed);
    if (targetLerpTimer <= 0.4f) targetLerpTimer = 0.4f;
    SetStateAndAnimate(static_cast<int>(Object_State::State::Walk));
    walker_ = &transform();
    walkSpeed_ = speed;
    stoppingReach_ = SquaredReach(stoppingDistance);
    // The frames after the first only step: the world takes them at this routine's turn.
    if (!Walk(true)) co_await eng::StepEachFrame{&WalkOn};
    Arrive();
}

bool Object_Movement::Walk(bool firstStep) {
    StepAlongPath(firstStep);
    return GroundSqrDistance(walker_->position(), m_Target()) < stoppingReach_;
}

void Object_Movement::BeginPathSearch() {
    eng::NavAgent* a = agent.get();
    if (!a) return;
    const eng::Vec3 at = transform().position();
    if (!a->Warp(at)) {
        // Off the mesh (pushed by a spawn or a carved obstacle): search from the nearest mesh
        // point the unit can walk back to.
        eng::NavHit hit;
        if (world().Service<eng::NavMesh>().SamplePosition(at, kWarpSearchDistance, hit)) a->Warp(hit.position);
    }
    path_.Clear();
    SwitchOffObstaclesNear(a->position());
    SwitchOffObstaclesNear(m_Target());
}

void Object_Movement::SwitchOffObstaclesNear(eng::Vec3 point) {
    world().Service<eng::NavMesh>().FindObstacles(point, 0.1f, foundObstacles_);
    for (eng::NavObstacle* o : foundObstacles_) {
        if (!o->enabled()) continue;
        o->SetEnabled(false);
        navMeshObstacles.emplace_back(o);
    }
}

float Object_Movement::SegmentSeconds(eng::Vec3 from, eng::Vec3 to, float speed) const {
    return speed > 0 ? eng::Vec3::Distance(from, to) / speed : 0;
}

void Object_Movement::StepAlongPath(bool firstStep) {
    // Asked first, so that the fields read below need not be kept across the call.
    const float dt = Debugger::GameDeltaTime();
    eng::Transform& self = *walker_;
    if (!hasCorner_) {
        self.SetPosition(m_Target());
        return;
    }
    const eng::Vec3 next = corner_;
    lerpTimer = std::min(lerpTimer + dt, targetLerpTimer);
    const eng::Vec3 at = self.MoveTo(eng::Vec3::Lerp(firstPos, next, BlendOfStep()));
    if (!firstStep && !cornerFaced_) FaceCorner();
    if ((at - next).SqrLength() < kCornerReach) {
        firstPos = at;
        lerpTimer = 0;
        AimAt(currentPosition + 1);
        if (hasCorner_) targetLerpTimer = SegmentSeconds(firstPos, corner_, walkSpeed_);
    }
    ReckonAhead(dt);
}

float Object_Movement::BlendOfStep() const {
    const bool met = std::bit_cast<std::uint32_t>(lerpTimer) == std::bit_cast<std::uint32_t>(aheadTimer_) &&
                     std::bit_cast<std::uint32_t>(targetLerpTimer) == std::bit_cast<std::uint32_t>(aheadLength_);
    return met ? aheadBlend_ : SegmentBlend();
}

void Object_Movement::ReckonAhead(float dt) {
    aheadTimer_ = std::min(lerpTimer + dt, targetLerpTimer);
    aheadLength_ = targetLerpTimer;
    aheadBlend_ = Blend(aheadTimer_, aheadLength_);
}

void Object_Movement::AimAt(int index) {
    currentPosition = index;
    cornerFaced_ = false;
    hasCorner_ = index >= 0 && index < static_cast<int>(targetPositions.size());
    if (hasCorner_) corner_ = targetPositions[static_cast<std::size_t>(index)];
}

// Told once a corner while the facing keeps it: the calls after would only read it back.
void Object_Movement::FaceCorner() {
    Base_Object* body = m_BaseObject();
    if (Object_Facing* f = body ? body->m_ObjectFacing() : nullptr) cornerFaced_ = f->FaceCorner({corner_.x, corner_.y}, *this);
}

void Object_Movement::Arrive() {
    isMoving = false;
    if (agent) agent->Warp(transform().position());
    Base_Object* body = m_BaseObject();
    if (body) body->m_ObjectState().m_State(Object_State::State::Idle);
    if (Object_Animation* an = body ? body->m_ObjectAnimation() : nullptr) isSleep ? an->PlaySleep() : an->PlayAnimationByState();
    OnFinishMoveCallback();
}

void Object_Movement::GiveUp() {
    const eng::Vec3 t = m_Target();
    eng::Log::Warning(entity().name() + " >> Object_Movement >> no path to (" + std::to_string(t.x) + ", " +
                      std::to_string(t.z) + ") after " + std::to_string(pathSearches_) + " searches: stays where it is");
    isMoving = false;
    finishMovingCallback = nullptr;
    finishMovingCallbackWithWorker = nullptr;
    pathSearches_ = 0;
    SetStateAndAnimate(static_cast<int>(Object_State::State::Idle));
    OnMoveGivenUp();
}

}  // namespace game
