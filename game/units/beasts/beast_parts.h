#pragma once
// A beast's answers to its movement and animation. On a wild beast they keep the base answers;
// the worker field (a hunter's worker, when a hunter walks with a beast's parts) brings in the
// worker's stamina and buffs, its carrying clip and its lying down at a temporary place.
#include "engine/scene/ref.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_movement.h"

namespace game {

class Worker;

class Beast_Animation : public Object_Animation {
public:
    eng::Ref<Worker> worker;

    bool IsNewcomer() override;
    bool IsWalkCarryAnimationPlayable() override;
};

class Beast_Movement : public Object_Movement {
public:
    eng::Ref<Worker> worker;

    float MoveSpeedStaminaPenaltyCalculate(float value) override;
    float MoveSpeedMultiplier() override;
    void OnFinishMoveCallback() override;
};

}  // namespace game
