#pragma once
// A unit's orders: what it works on (a node, a beast or a hurt worker), the stand slot it holds
// and the callback to run when the order is over. Every move order gives the held slot back
// first, so a unit holds at most one slot; after each piece of work RepeatCurrentWork decides
// whether to go on with the same target or to report the order finished.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/unit_framework/action_positions.h"
#include "game/unit_framework/base_object.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/worker_hurt.h"
#include "game/world/object_resources.h"

namespace game {

class Beast;

class Object_Command : public eng::Component {
public:
    using Callback = std::function<void()>;

    eng::Ref<eng::Entity> targetToMove;
    eng::Ref<Action_Positions> action_Positions;
    int heldStandPoint = -1;  // the point slot of action_Positions held, or -1
    eng::Ref<Object_Resources> targetResources;
    eng::Ref<Beast> targetBeast;
    eng::Ref<Worker_Hurt> targetWorker;
    Callback orderCallback;

    Base_Object* m_BaseObject();
    Object_Movement* m_ObjectMovement();
    eng::Entity* m_TargetToMove() const { return targetToMove.get(); }
    Action_Positions* m_ActionPositions() const { return action_Positions.get(); }
    int m_HeldStandPoint() const { return heldStandPoint; }
    Object_Resources* m_TargetResource() const { return targetResources.get(); }
    void m_TargetResource(Object_Resources* r) { targetResources = r; }
    Beast* m_TargetBeast() const { return targetBeast.get(); }
    void m_TargetBeast(Beast* b);
    Worker_Hurt* m_TargetWorker() const { return targetWorker.get(); }
    void m_TargetWorker(Worker_Hurt* w) { targetWorker = w; }
    bool IsWorking() const { return targetResources || targetBeast; }

    // To a slot: target, or a free slot of set (or of the set held); with no free slot the unit
    // stays and the callback never runs. A point slot is walked to as a point: targetToMove stays
    // null and heldStandPoint says which.
    void OrderToMove(eng::Entity* target, Action_Positions* set, Callback callback, float stoppingDistance,
                     bool isSleep = false);
    void OrderToMove(eng::Vec3 target, Callback callback, float stoppingDistance);
    void OrderToMove(eng::Vec3 target, Object_Movement::WorkerCallback callback, float stoppingDistance, Base_Object* w);

    virtual void OrderToAction(Object_Resources* resource, Callback callback, bool isNoMove = false);
    virtual void OrderToAction(Beast* beast, Callback callback);
    virtual void OrderToAction(Worker_Hurt* worker_Hurt, Callback callback);
    virtual void OnAggressiveOrderCallback() {}
    virtual void StopAllWork() {}

    void RepeatCurrentWork(bool isFromCleaning, bool isFromDead);

    // A unit removed while it holds a slot (a newcomer hired into a new body) gives it back, or
    // the slot would stay taken for the rest of the game.
    void OnDestroy() override { ReturnHeldSlot(); }

private:
    void ReturnHeldSlot();
    void TakeCallback(Callback callback);
    void RunOrderCallback();

    eng::Ref<Base_Object> base_Object;
};

}  // namespace game
