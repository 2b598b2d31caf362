#pragma once
// Plays one pop-up animation on demand by toggling the animator's "key": 0 and 1 (idle variant
// 4 and 5), ending on 2 (3) unless the animator is switched off at the end.
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Animator_Controller : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;
    eng::ClipPtr popUpAnimationClip;  // its length is the run's duration
    bool isTurnAnimatorOffWhenDeactive = false;
    bool isTurnAnimatorOffWhenPlayed = false;
    bool isTurnGameObjectOffWhenPlayed = false;
    eng::Ref<eng::Entity> objToTurnOffWhenPlayed;
    bool isTriggerOnEnable = false;
    bool isUseIdlePanelAnimation = false;

    void Run();
    void ForceDisableAnim();

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine RunRoutine();
    eng::RoutineHandle runCoroutine;
};

}  // namespace game
