/*
 * Drives a unit's animator through one integer parameter, the key, and keeps its speed in line
 * with the game speed. The Play functions set the key first and then refresh the speed;
 * PlayAnimationByState picks among them from the body's state. Setup reads clip lengths by name,
 * and the death routine uses one of them to time the animator's switch-off.
 */
#include "game/unit_framework/object_animation.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/foundation/debugger.h"
#include "game/unit_framework/base_object.h"

namespace game {
namespace {

// Tried in this order: the first keyword a clip's lower-cased name holds takes its length.
const std::pair<const char*, float Object_Animation::*> kClipKeywords[] = {
    {"carry_newcomer", &Object_Animation::walkCarryNewcomerClipLength},
    {"carry", &Object_Animation::walkCarryClipLength},
    {"idle_aggro", &Object_Animation::idleAggroClipLength},
    {"idle_newcomer", &Object_Animation::idleNewcomerClipLength},
    {"action", &Object_Animation::actionClipLength},
    {"walk_newcomer", &Object_Animation::walkNewcomerClipLength},
    {"walk", &Object_Animation::walkClipLength},
    {"dead", &Object_Animation::deadClipLength},
    {"sleep", &Object_Animation::sleepClipLength},
    {"side_idle", &Object_Animation::sideIdleClipLength},
    {"idle", &Object_Animation::idleClipLength},
};

}  // namespace

void Object_Animation::OnCreate() {
    Listen(Debugger::onSpeedChange, [this](float v) { RefreshSpeed(true, v); });
    // The animator then rests until the first SetKey enables it.
    if (isTurnOffWhenFinishPlayAnimation) EnableAnimator(false);
}

Base_Object* Object_Animation::m_BaseObject() {
    if (!base_Object) base_Object = entity().GetComponent<Base_Object>();
    return base_Object.get();
}

// Each clip fills one length field at most. "Worker_Walk_Carry" holds both "carry" and "walk", but
// "carry" comes first and the break keeps walkClipLength untouched. If two clips match the same
// keyword, the later one wins.
void Object_Animation::Setup() {
    if (!animator) return;
    for (const eng::ClipPtr& clip : animator->clips()) {
        if (!clip) continue;
        std::string name = clip->name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const auto& [keyword, field] : kClipKeywords)
            if (name.find(keyword) != std::string::npos) {
                this->*field = clip->length;
                break;
            }
    }
}

// The id is looked up again only when the controller changes, and a negative one is kept too.
// Callers must have checked animator.
int Object_Animation::KeyId() const {
    if (keyController_ != animator->controller()) {
        keyController_ = animator->controller();
        keyId_ = animator->ParameterId(kKeyParameter);
    }
    return keyId_;
}

void Object_Animation::SetKey(int key) {
    if (!animator) return;
    // The animator may have been switched off after a death or at creation, so any new key turns
    // it on again.
    animator->SetEnabled(true);
    if (const int id = KeyId(); id >= 0)
        animator->SetInteger(id, key);
    else
        animator->SetInteger(kKeyParameter, key);  // warns of the missing parameter
}

int Object_Animation::m_Key() const {
    if (!animator) return -1;
    const int id = KeyId();
    return id >= 0 ? animator->GetInteger(id) : animator->GetInteger(kKeyParameter);
}

void Object_Animation::Play(int key) {
    SetKey(key);
    // The 1 is not used when the flag is false: at a game speed of 2 the animator runs at 2.
    RefreshSpeed(false, 1);
}

void Object_Animation::PlayMove(int key) {
    SetKey(key);
    RefreshSpeedMove();
}

void Object_Animation::PlayAction() {
    SetKey(kAction);
    RefreshSpeedAction();
}

void Object_Animation::PlayIdle(bool isPlayFrontIdle) {
    Play(kIdle);
    if (animator) animator->SetInteger("idleRandom", isPlayFrontIdle ? 1 : 0);
}

void Object_Animation::PlayDead() {
    Play(kDead);
    // A repeated death restarts the countdown instead of leaving two running.
    StopRoutine(dead_);
    dead_ = StartRoutine(DeadRoutine());
}

eng::Routine Object_Animation::DeadRoutine() {
    // One second is added to the clip, so a length of 1.5 waits 2.5 seconds of game time. The
    // length is read once here, so Setup has to come before.
    float remaining = deadClipLength + 1;
    while (remaining > 0) {
        co_await eng::NextFrame{};
        remaining = std::max(0.0f, remaining - Debugger::GameDeltaTime());
    }
    EnableAnimator(false);  // holds the last frame of the death
}

void Object_Animation::PlayAnimationByState() {
    Base_Object* body = m_BaseObject();
    if (!body) return;
    using State = Object_State::State;
    switch (body->m_ObjectState().m_State()) {
        case State::Idle: IsNewcomer() ? PlayIdleNewcomer() : PlayIdle(); break;
        case State::Walk: {
            // Both answers are needed before choosing: a newcomer who carries has a clip of its
            // own, so that pair is tested ahead of either alone.
            const bool carry = IsWalkCarryAnimationPlayable(), newcomer = IsNewcomer();
            if (carry && newcomer) PlayWalkCarryNewcomer();
            else if (carry) PlayWalkCarry();
            else if (newcomer) PlayWalkNewcomer();
            else PlayWalk();
            break;
        }
        case State::Action: PlayAction(); break;
        case State::Pick: PlayIdle(); break;
        default: break;  // cooldown, death, wander and drop keep the clip playing
    }
}

void Object_Animation::EnableAnimator(bool isEnable) {
    if (animator) animator->SetEnabled(isEnable);
}

// The flag selects the source: value as given by the speed signal, or the current game speed, with
// value ignored.
void Object_Animation::RefreshSpeed(bool isFromDebuggerChange, float value) {
    if (!animator) return;
    animator->SetSpeed(isFromDebuggerChange ? value : Debugger::speedChange());
}

}  // namespace game
