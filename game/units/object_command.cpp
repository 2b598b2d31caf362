/*
 * Keeps what a worker is ordered to do: where it walks and which single target it works on. A move
 * order gives back the place held before, picks a new one and hands the walk to Object_Movement.
 * An action order stores its target and clears the other two kinds. RepeatCurrentWork then either
 * renews that order or drops the target and runs the stored callback, which may give the next
 * order.
 */
#include "game/units/object_command.h"

#include "game/units/beasts/beast.h"

namespace game {

// Looked up on first use and kept; searched again if the ref has become empty.
Base_Object* Object_Command::m_BaseObject() {
    if (!base_Object) base_Object = entity().GetComponent<Base_Object>();
    return base_Object.get();
}

Object_Movement* Object_Command::m_ObjectMovement() {
    Base_Object* body = m_BaseObject();
    return body ? body->m_ObjectMovement() : nullptr;
}

void Object_Command::m_TargetBeast(Beast* b) { targetBeast = b; }

// Has to run while action_Positions is still the set the place came from, so the move orders call
// it before anything else. A heldStandPoint of -1 means none is held; 0 is a valid index.
void Object_Command::ReturnHeldSlot() {
    if (targetToMove && action_Positions) action_Positions->ReturnActionPosition(targetToMove.get());
    if (heldStandPoint >= 0 && action_Positions) action_Positions->ReturnStandPoint(heldStandPoint);
    heldStandPoint = -1;
}

// A given target wins; without one a free stand point is taken if the set has any, else a free
// action position. If nothing is free no walk starts and the callback is not run.
void Object_Command::OrderToMove(eng::Entity* target, Action_Positions* set, Callback callback, float stoppingDistance,
                                 bool isSleep) {
    ReturnHeldSlot();
    // Without a new set the former one stays in use.
    if (set) action_Positions = set;
    if (!target && action_Positions && action_Positions->HasStandPoints()) {
        targetToMove.reset();
        heldStandPoint = action_Positions->TakeStandPoint();
        if (heldStandPoint < 0) return;  // none free: the set has logged it
        if (Object_Movement* m = m_ObjectMovement())
            m->Move(action_Positions->StandPointAt(heldStandPoint), std::move(callback), stoppingDistance, isSleep);
        return;
    }
    if (!target && action_Positions) target = action_Positions->GetActionPosition();
    targetToMove = target;
    if (!target) return;  // no free slot: the set has logged it
    if (Object_Movement* m = m_ObjectMovement()) m->Move(target, std::move(callback), stoppingDistance, isSleep);
}

// A walk to a bare point takes no place from a set, so nothing is left to give back afterwards.
void Object_Command::OrderToMove(eng::Vec3 target, Callback callback, float stoppingDistance) {
    ReturnHeldSlot();
    targetToMove.reset();
    if (Object_Movement* m = m_ObjectMovement()) m->Move(target, std::move(callback), stoppingDistance, false);
}

void Object_Command::OrderToMove(eng::Vec3 target, Object_Movement::WorkerCallback callback, float stoppingDistance,
                                 Base_Object* w) {
    ReturnHeldSlot();
    targetToMove.reset();
    if (Object_Movement* m = m_ObjectMovement()) m->Move(target, std::move(callback), stoppingDistance, false, w);
}

// An empty callback leaves the stored one in place. RepeatCurrentWork relies on this: it renews an
// order with nullptr and the original callback still runs at the end.
void Object_Command::TakeCallback(Callback callback) {
    if (callback) orderCallback = std::move(callback);
}

void Object_Command::RunOrderCallback() {
    // The callback may give a new order that replaces it: run a copy.
    if (Callback c = orderCallback) c();
}

void Object_Command::OrderToAction(Object_Resources* resource, Callback callback, bool) {
    targetResources = resource;
    targetBeast.reset();
    targetWorker.reset();
    TakeCallback(std::move(callback));
}

void Object_Command::OrderToAction(Beast* beast, Callback callback) {
    targetBeast = beast;
    targetResources.reset();
    targetWorker.reset();
    TakeCallback(std::move(callback));
}

void Object_Command::OrderToAction(Worker_Hurt* worker_Hurt, Callback callback) {
    targetWorker = worker_Hurt;
    targetResources.reset();
    targetBeast.reset();
    TakeCallback(std::move(callback));
}

// isFromDead skips the target checks and goes straight to the callback. Otherwise the targets are
// tried in turn, and at most one is set, as each action order clears the others.
void Object_Command::RepeatCurrentWork(bool isFromCleaning, bool isFromDead) {
    if (isFromDead) {
        RunOrderCallback();
        return;
    }
    if (Object_Resources* node = targetResources.get()) {
        // After cleaning the node is worth another round while it is not yet clean; after other
        // work, while it is alive.
        const bool workable = isFromCleaning ? !node->m_IsClean() : node->m_IsAlive();
        if (workable) {
            OrderToAction(node, nullptr, false);
            return;
        }
        // Cleared before the callback, which may set a new target; clearing afterwards would wipe
        // that one out. The beast below follows the same order.
        targetResources.reset();
        RunOrderCallback();
        return;
    }
    if (Beast* beast = targetBeast.get()) {
        if (!beast->m_IsDead()) {
            OrderToAction(beast, nullptr);
            return;
        }
        targetBeast.reset();
        RunOrderCallback();
        return;
    }
    if (Worker_Hurt* hurt = targetWorker.get()) {
        if (!hurt->isHurt) {
            OrderToAction(hurt, nullptr);
            return;
        }
        targetWorker.reset();
        OnAggressiveOrderCallback();
        return;
    }
    // No target is left, or it has been destroyed: both callbacks run.
    RunOrderCallback();
    OnAggressiveOrderCallback();
}

}  // namespace game
