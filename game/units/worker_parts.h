#pragma once
// The worker's answers to its movement and animation: stamina and buffs in its speed, the carry
// and injury speeds, the carrying and newcomer clips, and what an arrival or a given-up walk
// means for it.
#include "engine/scene/ref.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_movement.h"

namespace game {

class Worker;

// The worker's shares of a walk, for any movement that carries a worker (null: none).
namespace worker_walk {
// value slowed by the stamina tier its group had before the last refresh.
float StaminaPenalty(Worker* w, float value);
// 1 plus its move-speed buffs.
float BuffMultiplier(Worker* w);
// At a temporary place (not a queue place), home with nothing of the job left: it lies down.
void LieDownIfHome(Worker* w);
}  // namespace worker_walk

class Worker_Movement : public Object_Movement {
public:
    eng::Ref<Worker> worker;

    float MoveSpeedStaminaPenaltyCalculate(float value) override;
    float MoveSpeedMultiplier() override;
    bool IsUseCarryMovementSpeed() override;
    bool IsUseHurtMovementSpeed() override;
    void OnMoveGivenUp() override;
    // After the move's own callbacks: a worker home at a temporary place with no job lies down.
    void OnFinishMoveCallback() override;

private:
    Worker* Body();
};

class Worker_Animation : public Object_Animation {
public:
    eng::Ref<Worker> worker;

    void RefreshSpeedAction() override { Object_Animation::RefreshSpeedAction(); }
    void RefreshSpeedMove() override { Object_Animation::RefreshSpeedMove(); }
    bool IsNewcomer() override;
    bool IsWalkCarryAnimationPlayable() override;

private:
    Worker* Body();
};

}  // namespace game
