/*
 * Turns a worker's state into answers about its walking speed and animation. Both parts look up
 * the Worker on their own entity at first use and keep it; with none found, speeds stay unchanged
 * and the yes-or-no questions answer false.
 */
#include "game/units/worker_parts.h"

#include "game/unit_framework/object_plate.h"
#include "game/units/worker.h"

namespace game {

Worker* Worker_Movement::Body() {
    if (!worker) worker = entity().GetComponent<Worker>();
    return worker.get();
}

// The penalty is a percentage that divides: at 25, a speed of 5 becomes 5 / 1.25 = 4.
float worker_walk::StaminaPenalty(Worker* w, float value) {
    const Worker_Group* g = w ? w->m_WorkerGroup() : nullptr;
    const Stamina_List::Data* row = g ? g->staminaDataPreviously : nullptr;
    return row && row->moveSpeedPenalty > 0 ? value / (1 + row->moveSpeedPenalty / 100) : value;
}

float worker_walk::BuffMultiplier(Worker* w) { return w ? 1 + w->m_ObjectBuff().GetMoveSpeedBuff() : 1; }

float Worker_Movement::MoveSpeedStaminaPenaltyCalculate(float value) { return worker_walk::StaminaPenalty(Body(), value); }

float Worker_Movement::MoveSpeedMultiplier() { return worker_walk::BuffMultiplier(Body()); }

bool Worker_Movement::IsUseCarryMovementSpeed() {
    Worker* w = Body();
    return w && w->m_ObjectInventory().currentResources > 0;
}

bool Worker_Movement::IsUseHurtMovementSpeed() {
    Worker* w = Body();
    return w && w->m_IsHurt();
}

void Worker_Movement::OnMoveGivenUp() {
    if (Worker* w = Body()) w->OnMoveGivenUp();
}

Worker* Worker_Animation::Body() {
    if (!worker) worker = entity().GetComponent<Worker>();
    return worker.get();
}

bool Worker_Animation::IsNewcomer() {
    const Worker* w = Body();
    return w && w->isWanderingWorker;
}

bool Worker_Animation::IsWalkCarryAnimationPlayable() {
    Worker* w = Body();
    if (!w) return false;
    // Asked before the injury, so a shown plate counts even for a hurt or empty-handed worker.
    if (const Object_Plate* p = w->m_ObjectPlate(); p && p->m_IsPlateEnable()) return true;
    // A knocked-out worker keeps its load, which would otherwise pass the test below.
    if (w->m_IsHurt()) return false;
    return w->m_ObjectInventory().currentResources > 0;
}

}  // namespace game
