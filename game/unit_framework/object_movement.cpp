/*
 * Turns orders into walks of two kinds and works out the speed of path walks. A path order stops
 * the path walk in hand, stores its target and callback, hands the speed to the agent and starts
 * PathMove, which on arrival comes back to OnFinishMoveCallback. A cinematic order gives its
 * points to a routine here that blends the unit from one to the next. Both routines use the same
 * point list, index, timers and segment start.
 */
#include "game/unit_framework/object_movement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "engine/scene/transform.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"
#include "game/unit_framework/base_object.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"

namespace game {

Object_Movement::NoArg Object_Movement::onNeedToSpawnNextZone;

float SquaredReach(float distance) {
    if (std::isnan(distance)) return distance;  // nothing is below it, as nothing is below NaN
    // The least non-negative float whose root reaches `distance`, by halving over the bits, which
    // order non-negative floats as their values; the root of infinity reaches any distance.
    std::uint32_t below = 0, reaches = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());
    // A distance of zero or less gives 0, and no squared length is below that.
    if (std::sqrt(0.0f) >= distance) return 0;
    // Throughout, the root of below falls short of distance and the root of reaches does not; once
    // the two are neighbours, reaches is the least float that does. That takes at most 31
    // halvings.
    while (reaches - below > 1) {
        const std::uint32_t mid = below + (reaches - below) / 2;
        (std::sqrt(std::bit_cast<float>(mid)) < distance ? below : reaches) = mid;
    }
    return std::bit_cast<float>(reaches);
}

void Object_Movement::OnCreate() {
    if (!isUnmovable) Listen(Zone_Signals::onMaxDistanceChanged, [this](float) { CheckIsTargetOutsideCurrentZoneArea(); });
    if (!agent) agent = entity().GetComponent<eng::NavAgent>();
}

void Object_Movement::OnStart() {
    if (!isUnmovable && agent) agent->Warp(transform().position());
}

// A unit switched off mid-search must not leave the spots it cleared for itself open.
void Object_Movement::OnDisable() { ReEnableNavMeshObstacles(); }

Base_Object* Object_Movement::m_BaseObject() {
    if (!base_Object) base_Object = entity().GetComponent<Base_Object>();
    return base_Object.get();
}

float Object_Movement::m_MoveSpeedWithoutStaminaPenalty() {
    const Game_Settings* s = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameSettings() : nullptr;
    float v = moveSpeed;
    // The multipliers stack: a speed of 2 with carry 0.5 and injured 0.5 comes to 0.5 before
    // MoveSpeedMultiplier. Without settings both are left out.
    if (s && IsUseCarryMovementSpeed()) v *= s->gameSettingData.workerCarrySpeedMultiplier;
    if (s && IsUseHurtMovementSpeed()) v *= s->gameSettingData.injuredSpeedMultiplier;
    return v * MoveSpeedMultiplier();
}

float Object_Movement::m_MoveSpeed() {
    const Game_Settings* s = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameSettings() : nullptr;
    float v = MoveSpeedStaminaPenaltyCalculate(moveSpeed);
    if (s && IsUseCarryMovementSpeed()) v *= s->gameSettingData.workerCarrySpeedMultiplier;
    if (s && IsUseHurtMovementSpeed()) v *= s->gameSettingData.injuredSpeedMultiplier;
    return v * MoveSpeedMultiplier();
}

void Object_Movement::Move(eng::Entity* targetObject, Callback callback, float stoppingDistance, bool sleep) {
    if (!BeginMove(sleep)) return;
    target = targetObject;
    // Stored only after BeginMove, which clears both callbacks.
    finishMovingCallback = std::move(callback);
    StartPathMove(stoppingDistance);
}

void Object_Movement::Move(eng::Vec3 point, Callback callback, float stoppingDistance, bool sleep) {
    if (!BeginMove(sleep)) return;
    // m_Target prefers the entity to the point, so an entity left from an earlier order would be
    // walked to instead.
    target.reset();
    targetPos = point;
    finishMovingCallback = std::move(callback);
    StartPathMove(stoppingDistance);
}

void Object_Movement::Move(eng::Vec3 point, WorkerCallback callback, float stoppingDistance, bool sleep,
                           Base_Object* worker) {
    if (!BeginMove(sleep)) return;
    target.reset();
    targetPos = point;
    finishMovingCallbackWithWorker = std::move(callback);
    w = worker;
    StartPathMove(stoppingDistance);
}

bool Object_Movement::BeginMove(bool sleep) {
    if (isUnmovable) return false;
    ForceStopMoving();
    isMoving = true;
    isSleep = sleep;
    return true;
}

void Object_Movement::StartPathMove(float stoppingDistance) {
    // Reckoned once for the order; PathMove reads it back from the agent when the walk begins.
    if (agent) agent->SetSpeed(m_MoveSpeed());
    ReEnableNavMeshObstacles();
    StopRoutine(pathMove_);
    pathMove_ = StartRoutine(PathMove(stoppingDistance));
}

// Ends a path walk without running its callbacks. A cinematic move goes on, and state and
// animation stay as they were.
void Object_Movement::ForceStopMoving() {
    ReEnableNavMeshObstacles();
    StopRoutine(pathMove_);
    isMoving = false;
    finishMovingCallback = nullptr;
    finishMovingCallbackWithWorker = nullptr;
}

// The list holds only obstacles this unit found enabled and switched off itself; one destroyed
// since is skipped. Emptying the list makes a second call do nothing.
void Object_Movement::ReEnableNavMeshObstacles() {
    for (eng::Ref<eng::NavObstacle>& o : navMeshObstacles)
        if (o) o->SetEnabled(true);
    navMeshObstacles.clear();
}

// The members stay set after the run, until the next order or stop clears them.
void Object_Movement::OnFinishMoveCallback() {
    // Either may order a new move, which clears both: take them first.
    Callback plain = finishMovingCallback;
    WorkerCallback withWorker = finishMovingCallbackWithWorker;
    if (plain) plain();
    if (withWorker) withWorker(w.get());
}

void Object_Movement::CheckIsTargetOutsideCurrentZoneArea() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    if (!isUsingNextZoneCheck || !holder || holder->m_MaxDistance() <= 0 || Debugger::isReloadingScene) return;
    Save::Data* data = holder->m_Save() ? holder->m_Save()->GetWorldData() : nullptr;
    if (!data) return;
    // With zone 3 last enabled the limit is 3 * 18 - 8 = 46 from the world origin; with zone 0 it
    // is -8 and nothing is asked for.
    const int limit = data->lastEnabledZone * 18 - 8;
    if (limit <= 0) return;
    if (m_Target().Length() > static_cast<float>(limit)) onNeedToSpawnNextZone.Invoke();
}

void Object_Movement::SetStateAndAnimate(int state) {
    Base_Object* body = m_BaseObject();
    if (!body) return;
    body->m_ObjectState().m_State(static_cast<Object_State::State>(state));
    if (Object_Animation* a = body->m_ObjectAnimation()) a->PlayAnimationByState();
}

void Object_Movement::Move(const std::vector<eng::Entity*>& points, float speed, bool disableWalkAnimation) {
    std::vector<eng::Vec3> at;
    // Positions are read once here, so an entity that moves later does not shift the walk; null
    // entries are dropped.
    for (const eng::Entity* e : points)
        if (e) at.push_back(e->transform().position());
    Move(at, speed, disableWalkAnimation);
}

void Object_Movement::Move(const std::vector<eng::Vec3>& points, float speed, bool disableWalkAnimation) {
    if (points.empty()) return;  // nothing to walk
    if (agent) agent->SetSpeed(speed);
    targetPositions = points;
    // The list was just replaced, so the corner copied from it must be read anew; the routine goes
    // back to index 0 itself.
    AimAt(currentPosition);
    StopRoutine(cinematicMove_);
    cinematicMove_ = StartRoutine(CinematicMove(speed, disableWalkAnimation));
}

eng::Routine Object_Movement::CinematicMove(float speed, bool disableWalkAnimation) {
    co_await eng::NextFrame{};
    if (agent) agent->Warp(transform().position());
    co_await eng::NextFrame{};
    // The pace is the agent's speed in game time, so a cinematic keeps its length at any speed.
    const auto seconds = [&](eng::Vec3 a, eng::Vec3 b) {
        const float pace = speed * Debugger::speedChange();
        return pace > 0 ? eng::Vec3::Distance(a, b) / pace : 0.0f;
    };
    firstPos = transform().position();
    AimAt(0);
    lerpTimer = 0;
    targetLerpTimer = seconds(firstPos, targetPositions[0]);
    // Only the first segment is stretched to 0.4 seconds; later ones may be shorter, and one of no
    // length is done in a single step.
    if (targetLerpTimer <= 0.4f) targetLerpTimer = 0.4f;
    // With disableWalkAnimation the state is left alone too, not just the animation.
    if (!disableWalkAnimation) SetStateAndAnimate(static_cast<int>(Object_State::State::Walk));
    for (bool first = true; currentPosition < static_cast<int>(targetPositions.size()); first = false) {
        lerpTimer = std::min(lerpTimer + Debugger::GameDeltaTime(), targetLerpTimer);
        const eng::Vec3 next = targetPositions[static_cast<std::size_t>(currentPosition)];
        const float k = SegmentBlend();
        transform().SetPosition(eng::Vec3::Lerp(firstPos, next, k));
        if (!first) {
            if (Object_Facing* f = m_BaseObject() ? m_BaseObject()->m_ObjectFacing() : nullptr) f->FacingToDirection({next.x, next.y});
        }
        if (eng::Vec3::Distance(transform().position(), next) < 0.1f) {
            // At most one point is passed per frame. The next segment starts from where the unit
            // stands, which may be just short of the point, so it does not jump.
            AimAt(currentPosition + 1);
            firstPos = transform().position();
            lerpTimer = 0;
            if (currentPosition < static_cast<int>(targetPositions.size()))
                targetLerpTimer = seconds(firstPos, targetPositions[static_cast<std::size_t>(currentPosition)]);
        }
        co_await eng::NextFrame{};
    }
    if (agent) agent->Warp(transform().position());
    if (!disableWalkAnimation) SetStateAndAnimate(static_cast<int>(Object_State::State::Idle));
}

// Without an active agent the path has no corners and the result is the straight distance. From
// (0, 0, 0) to (3, 0, 4) that is 5; by way of a corner at (3, 0, 0) it is 3 + 4 = 7.
float Nav_Path_Length::CalculatePathLength(eng::Vec3 targetPosition, eng::Vec3 firstPos, eng::NavAgent* nav) {
    eng::NavPath path;
    // From firstPos, not from where the agent stands: a leg that starts elsewhere (a target to
    // the King) would otherwise be measured along the agent's own path.
    if (nav && nav->isActiveAndEnabled()) nav->world().Service<eng::NavMesh>().CalculatePath(firstPos, targetPosition, path);
    float length = 0;
    eng::Vec3 at = firstPos;
    for (const eng::Vec3& c : path.corners()) {
        length += eng::Vec3::Distance(at, c);
        at = c;
    }
    return length + eng::Vec3::Distance(at, targetPosition);
}

}  // namespace game
