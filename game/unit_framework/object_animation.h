#pragma once
// Drives a unit's animator through its int "key" (0 idle, 1 walk, 2 action, 3 walk carrying,
// 4..6 the newcomer's idle, walk and carrying walk, 7 aggressive idle, 99 death, 100 sleep),
// plays at the game-speed factor, and reads the clip lengths once by keywords in their names.
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Base_Object;

class Object_Animation : public eng::Component {
public:
    enum Key { kIdle = 0, kWalk = 1, kAction = 2, kWalkCarry = 3, kIdleNewcomer = 4, kWalkNewcomer = 5,
               kWalkCarryNewcomer = 6, kIdleAggro = 7, kDead = 99, kSleep = 100 };

    bool isTurnOffWhenFinishPlayAnimation = false;
    eng::Ref<eng::Animator> animator;
    float idleClipLength = 0, idleNewcomerClipLength = 0, sideIdleClipLength = 0, walkClipLength = 0,
          walkNewcomerClipLength = 0, actionClipLength = 0, walkCarryClipLength = 0,
          walkCarryNewcomerClipLength = 0, idleAggroClipLength = 0, deadClipLength = 0;
    float sleepClipLength = 0;

    void OnCreate() override;

    // Reads the clip lengths of the animator's controller.
    void Setup();
    void PlayIdle() { Play(kIdle); }
    void PlayIdle(bool isPlayFrontIdle);
    void PlayWalk() { PlayMove(kWalk); }
    void PlayAction();
    void PlayWalkCarry() { PlayMove(kWalkCarry); }
    void PlayIdleNewcomer() { Play(kIdleNewcomer); }
    void PlayWalkNewcomer() { PlayMove(kWalkNewcomer); }
    void PlayWalkCarryNewcomer() { PlayMove(kWalkCarryNewcomer); }
    void PlayIdleAggroClip() { Play(kIdleAggro); }
    void PlayDead();
    void PlaySleep() { Play(kSleep); }
    void PlayAnimationByState();
    void EnableAnimator(bool isEnable);
    void RefreshSpeed(bool isFromDebuggerChange, float value);

    virtual void RefreshSpeedAction() { RefreshSpeed(false, 1); }
    virtual void RefreshSpeedMove() { RefreshSpeed(false, 1); }
    virtual bool IsNewcomer() { return true; }
    virtual bool IsWalkCarryAnimationPlayable() { return true; }

    eng::Animator* m_Animator() const { return animator.get(); }
    void m_Animator(eng::Animator* a) { animator = a; }
    float m_GetActionClipLength() const { return actionClipLength; }
    Base_Object* m_BaseObject();
    int m_Key() const;

private:
    static constexpr const char* kKeyParameter = "key";
    int KeyId() const;  // the "key" parameter's id in the animator's controller
    void SetKey(int key);
    void Play(int key);
    void PlayMove(int key);
    eng::Routine DeadRoutine();

    eng::Ref<Base_Object> base_Object;
    eng::RoutineHandle dead_;
    mutable eng::ControllerPtr keyController_;  // the controller keyId_ belongs to
    mutable int keyId_ = -1;
};

class Object_Resources_Animation : public Object_Animation {};

}  // namespace game
