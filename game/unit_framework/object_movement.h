#pragma once
// Walks a unit along a navigation path: the agent only computes the path and is warped to where
// the unit stands; the unit itself is blended from corner to corner along a straight curve in
// game time, turned towards each corner, and set idle with its arrival callback run once it is
// within the stopping distance of its target. A target beyond the opened zones asks the world
// for the next one. Cinematic moves walk given points without path finding or callback.
//   object_movement.cpp          orders, speed, zone check, cinematic moves
//   object_movement_path.cpp     the path-move routine, frame by frame
#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_path.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Base_Object;

// On a line of its own: the routine pass fetches an owner's first three lines ahead of its step,
// which then hold everything a step reads wherever the heap put the component.
class alignas(64) Object_Movement : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::StaticEvent<>;
    using Callback = std::function<void()>;
    using WorkerCallback = std::function<void(Base_Object*)>;

    static NoArg onNeedToSpawnNextZone;  // a move target lies beyond the opened zones

    // A path that is never found is given up after this many searches (one every other frame).
    static constexpr int kMaxPathSearches = 30;
    // How far a unit standing off the mesh looks for it before a search.
    static constexpr float kWarpSearchDistance = 3;

    // What every step of a walk reads comes first, beside the component's own head, in 96
    // bytes, so that a step of each of many walkers loads few cache lines.
    int currentPosition = 0;
    float lerpTimer = 0;
    float targetLerpTimer = 0;
    eng::Vec3 firstPos;

private:
    // targetPositions[currentPosition] while that is in range (hasCorner_): a step reads no path.
    eng::Vec3 corner_;
    bool hasCorner_ = false;
    // The facing took corner_ and would do nothing with it again till it hears from elsewhere.
    bool cornerFaced_ = false;
    // The walk in hand, for the steps the world takes without resuming the routine.
    eng::Transform* walker_ = nullptr;
    float walkSpeed_ = 0;
    float stoppingReach_ = 0;

public:
    eng::Ref<eng::Entity> target;
    eng::Vec3 targetPos;

private:
    // The blend of the timer and segment length the next step will most likely meet (this
    // step's time once more), reckoned at the end of a step: a step that meets them takes it,
    // and the division and the curve run beside its move instead of before it. Always
    // Blend(aheadTimer_, aheadLength_), so a step that meets both gets what it would reckon.
    float aheadTimer_ = 0;
    float aheadLength_ = 0;
    float aheadBlend_ = 1;

public:
    bool isMoving = false;

private:
    eng::Ref<Base_Object> base_Object;  // read by a step that tells the facing

public:
    std::vector<eng::Vec3> targetPositions;
    Callback finishMovingCallback;
    WorkerCallback finishMovingCallbackWithWorker;
    bool isUnmovable = false;
    eng::Ref<eng::NavAgent> agent;
    float baseMoveSpeed = 0;
    float moveSpeed = 0;
    bool isSleep = false;
    eng::Ref<Base_Object> w;
    std::vector<eng::Ref<eng::NavObstacle>> navMeshObstacles;
    bool isUsingNextZoneCheck = true;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    // Path moves; all three do nothing for an unmovable unit.
    void Move(eng::Entity* targetObject, Callback callback, float stoppingDistance, bool isSleep = false);
    void Move(eng::Vec3 point, Callback callback, float stoppingDistance, bool isSleep = false);
    void Move(eng::Vec3 point, WorkerCallback callback, float stoppingDistance, bool isSleep, Base_Object* worker);
    // Cinematic moves through points, at a pace that ignores the game-speed factor.
    void Move(const std::vector<eng::Entity*>& points, float speed, bool disableWalkAnimation);
    void Move(const std::vector<eng::Vec3>& points, float speed, bool disableWalkAnimation);

    void ForceStopMoving();
    void ReEnableNavMeshObstacles();

    eng::Vec3 m_Target() const {
        const eng::Entity* t = target.get();
        return t ? t->transform().position() : targetPos;
    }
    bool m_IsMoving() const { return isMoving; }
    void m_IsMoving(bool v) { isMoving = v; }
    eng::NavAgent* m_Agent() const { return agent.get(); }
    float m_MoveSpeed();
    float m_MoveSpeedWithoutStaminaPenalty();
    void m_MoveSpeed(float v) { moveSpeed = v; }
    Base_Object* m_BaseObject();
    // Searches made for the running move's path (0 once walking).
    int m_PathSearches() const { return pathSearches_; }
    // The facing heard from someone else, or went: the corner is told again at the next step.
    void CornerFacingLost() { cornerFaced_ = false; }

    virtual float MoveSpeedStaminaPenaltyCalculate(float value) { return value; }
    virtual float MoveSpeedMultiplier() { return 1; }
    virtual bool IsUseCarryMovementSpeed() { return false; }
    virtual bool IsUseHurtMovementSpeed() { return false; }
    virtual void OnFinishMoveCallback();
    virtual void CheckIsTargetOutsideCurrentZoneArea();
    // No path was found within kMaxPathSearches: the unit stands where it is, idle.
    virtual void OnMoveGivenUp() {}

private:
    // Stops the move in hand and starts a new one; false, doing nothing, for an unmovable unit.
    bool BeginMove(bool sleep);
    void StartPathMove(float stoppingDistance);
    eng::Routine PathMove(float stoppingDistance);
    void BeginPathSearch();
    void SwitchOffObstaclesNear(eng::Vec3 point);
    // One frame of the walk; true once within the stopping distance of the target.
    bool Walk(bool firstStep);
    static bool WalkOn(eng::Component& self) { return static_cast<Object_Movement&>(self).Walk(false); }
    // Along the walk in hand (walker_, walkSpeed_): a step asks the entity for nothing.
    void StepAlongPath(bool firstStep);
    // Heads for targetPositions[index] (none past the end); every change of either comes here.
    void AimAt(int index);
    void FaceCorner();
    void Arrive();
    void GiveUp();
    float SegmentSeconds(eng::Vec3 from, eng::Vec3 to, float speed) const;
    // The straight walk's curve at lerpTimer / targetLerpTimer; a segment of no length (twin
    // corners, a unit on its last corner) is done at once.
    float SegmentBlend() const { return Blend(lerpTimer, targetLerpTimer); }
    static float Blend(float timer, float length) {
        if (!(length > 0)) return 1;
        return eng::Curve::EvaluateUnitLine(timer / length);
    }
    // SegmentBlend, taken from the blend reckoned ahead when its timer and length are these.
    float BlendOfStep() const;
    void ReckonAhead(float dt);
    eng::Routine CinematicMove(float speed, bool disableWalkAnimation);
    void SetStateAndAnimate(int state);

    eng::RoutineHandle pathMove_;
    eng::RoutineHandle cinematicMove_;
    eng::NavPath path_;                          // reused by every search
    std::vector<eng::NavObstacle*> foundObstacles_;  // reused by every search
    int pathSearches_ = 0;
};

// The least squared length whose root is not below `distance`: as the root never falls when its
// argument grows, Distance(a, b) < distance exactly when (a - b).SqrLength() < SquaredReach(distance),
// for every float, infinities and NaN included. A walker's arrival tests then take no root.
float SquaredReach(float distance);

// Length of the walk to a point, for time estimates.
struct Nav_Path_Length {
    static float CalculatePathLength(eng::Vec3 targetPosition, eng::Vec3 firstPos, eng::NavAgent* nav);
};

}  // namespace game
