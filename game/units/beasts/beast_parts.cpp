/*
 * Answers the base classes' questions from the worker reference, except for the carrying clip,
 * which depends on the body's own inventory.
 */
#include "game/units/beasts/beast_parts.h"

#include "game/units/worker.h"
#include "game/units/worker_parts.h"

namespace game {

bool Beast_Animation::IsNewcomer() {
    const Worker* w = worker.get();
    return w && w->isWanderingWorker;
}

bool Beast_Animation::IsWalkCarryAnimationPlayable() {
    Base_Object* body = m_BaseObject();
    return body && body->m_ObjectInventory().currentResources > 0;
}

float Beast_Movement::MoveSpeedStaminaPenaltyCalculate(float value) { return worker_walk::StaminaPenalty(worker.get(), value); }

float Beast_Movement::MoveSpeedMultiplier() { return worker_walk::BuffMultiplier(worker.get()); }

void Beast_Movement::OnFinishMoveCallback() {
    // The base class finishes the move before the worker may lie down.
    Object_Movement::OnFinishMoveCallback();
    worker_walk::LieDownIfHome(worker.get());
}

}  // namespace game
