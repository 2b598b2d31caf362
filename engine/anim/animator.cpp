#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator_service.h"
#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
const std::string kNoState;
const std::vector<ClipPtr> kNoClips;
const std::vector<AnimatorTransition> kNoTransitions;

const char* TypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "";
}
}  // namespace

void Animator::OnCreate() { world().Service<AnimatorService>().Add(*this); }

// The service keeps the switch as isActiveAndEnabled last refreshed, as a callback mid-pass leaves it.
void Animator::OnEnable() { world().Service<AnimatorService>().Switch(*this, true); }

void Animator::OnDisable() {
    if (auto* s = world().FindService<AnimatorService>()) {
        CatchUp();  // the frames it ran till now
        s->Switch(*this, false);
    }
}

void Animator::OnDestroy() {
    if (auto* s = world().FindService<AnimatorService>()) s->Remove(*this);
}

void Animator::SetController(ControllerPtr controller) {
    PoseNow();  // what was there to see till now
    CatchUp();
    controller_ = std::move(controller);
    values_.clear();
    Enter(-1);
    exitedState_ = -1;
    entering_ = false;
    Restart();
    ++valuesVersion_;
    triedState_ = -1;
    if (applying_)
        rebind_ = true;
    else
        ResetBindings();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    Enter(controller_->defaultState);
    entering_ = true;
}

int Animator::Index(const std::string& name, ParameterType type) const {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p >= 0 && controller_->parameters[p].type == type) return p;
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Log::Warning("Animator of \"" + entity().name() + "\" has no " + TypeName(type) + " parameter \"" + name + "\"");
    }
    return -1;
}

int Animator::ParameterId(const std::string& name) const { return controller_ ? controller_->FindParameter(name) : -1; }

bool Animator::IsOfType(int id, ParameterType type) const {
    return controller_ && id >= 0 && id < static_cast<int>(values_.size()) && controller_->parameters[id].type == type;
}

void Animator::Set(int id, int value) {
    if (values_[id] == value) return;
    CatchUp();  // a transition may fire on the next step, from the time reached till now
    values_[id] = value;
    ++valuesVersion_;
}

void Animator::SetInteger(int id, int value) {
    if (IsOfType(id, ParameterType::Int)) Set(id, value);
}
int Animator::GetInteger(int id) const { return IsOfType(id, ParameterType::Int) ? values_[id] : 0; }

void Animator::SetInteger(const std::string& name, int value) {
    if (int p = Index(name, ParameterType::Int); p >= 0) Set(p, value);
}
int Animator::GetInteger(const std::string& name) const {
    int p = Index(name, ParameterType::Int);
    return p >= 0 ? values_[p] : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int p = Index(name, ParameterType::Bool); p >= 0) Set(p, value ? 1 : 0);
}
bool Animator::GetBool(const std::string& name) const {
    int p = Index(name, ParameterType::Bool);
    return p >= 0 && values_[p] != 0;
}
void Animator::SetTrigger(const std::string& name) {
    if (int p = Index(name, ParameterType::Trigger); p >= 0) Set(p, 1);
}
void Animator::ResetTrigger(const std::string& name) {
    if (int p = Index(name, ParameterType::Trigger); p >= 0) Set(p, 0);
}
bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::Play(const std::string& stateName) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator of \"" + entity().name() + "\" has no state \"" + stateName + "\"");
        return;
    }
    PoseNow();
    CatchUp();
    if (!entering_ && state_ >= 0) {
        exitedState_ = state_;
        exitedTime_ = TimeInState();
    }
    Enter(s);
    Restart();
    entering_ = true;
}

void Animator::Enter(int s) {
    state_ = s;
    held_ = false;
    const AnimatorState* entered = state();
    stateSpeed_ = entered ? entered->speed : 1;
    loopLength_ = entered && entered->loop && entered->clip ? entered->clip->length : 0;
    posesNow_ = entered && entered->clip;
    switchesNow_ = posesNow_ && entered->clip->switches();
    timedExits_ = entered && std::any_of(controller_->transitions.begin(), controller_->transitions.end(),
                                         [s](const AnimatorTransition& t) {
                                             return t.hasExitTime && (t.from == AnimatorTransition::kAnyState || t.from == s);
                                         });
}

void Animator::Restart() {
    progress_ = 0;
    phase_ = 0;
}

const AnimatorState* Animator::state() const {
    return controller_ && state_ >= 0 ? &controller_->states[state_] : nullptr;
}

const std::string& Animator::currentStateName() const { return state() ? state()->name : kNoState; }

float Animator::currentStateLength() const {
    const AnimatorState* s = state();
    return s && s->clip && s->clip->length > 0 ? s->clip->length : 1.0f;
}

float Animator::normalizedTime() const {
    CatchUp();
    return TimeInState();
}

float Animator::TimeInState() const { return state() ? progress_ / currentStateLength() : 0.0f; }

void Animator::SetSpeed(float speed) {
    if (speed == speed_) return;
    CatchUp();  // the frames till now ran at the speed they had
    speed_ = speed;
    held_ = false;  // a pose held at the clip's end may now stand at its start
}

void Animator::CatchUp() const {
    if (!resting_) return;
    if (auto* s = world().FindService<AnimatorService>()) s->CatchUp(*this);
}

const std::vector<ClipPtr>& Animator::clips() const { return controller_ ? controller_->clips : kNoClips; }

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.from == AnimatorTransition::kAnyState) {
        if (t.to == state_ && !t.canTransitionToSelf) return false;
    } else if (t.from != state_) {
        return false;
    }
    if (t.hasExitTime && TimeInState() < t.exitTime) return false;
    for (const TransitionCondition& c : t.conditions) {
        const int v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEquals: ok = v != c.threshold; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::IsTrue:
            case ConditionMode::Trigger: ok = v != 0; break;
            case ConditionMode::IsFalse: ok = v == 0; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ApplyPose() {
    if (held_ && heldAt_ == Entity::shapeChanges()) {
        applying_ = true;
        heldPose_.Write();
        applying_ = false;
        if (rebind_) ResetBindings();
        return;
    }
    const AnimatorState* s = state();
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    const float len = clip.length;
    float local = len <= 0 ? 0.0f : std::min(phase_, len);
    if (s->speed * speed_ < 0) local = len - local;
    // A clip played to its end (or of no length) shows the same pose from here on.
    const bool still = len <= 0 || (!s->loop && phase_ >= len);
    // Only a track's switch reaches code, which may swap the controller (rebound after): the
    // clip is held for those alone, sparing the other poses the count's atomic steps.
    ClipBinding& binding = bindings_[state_];
    ClipPtr held;
    if (binding.switches(clip)) held = s->clip;
    const int posed = state_;
    applying_ = true;
    binding.Apply(clip, entity(), local);
    held_ = state_ == posed && binding.Held(clip, local, still, heldPose_);  // a switch's callback may have left the state
    heldAt_ = binding.heldAt();
    applying_ = false;
    if (rebind_) ResetBindings();
}

void Animator::Pose() {
    // A state without a clip poses nothing: its controller is not read for it.
    unposed_ = posesNow_ && !shown_ && !switchesNow_;
    if (posesNow_ && !unposed_) ApplyPose();
}

void Animator::PoseNow() {
    if (!std::exchange(unposed_, false)) return;
    CatchUp();
    ApplyPose();
}

void Animator::ResetBindings() {
    rebind_ = false;
    held_ = false;
    bindings_.assign(controller_ ? controller_->states.size() : 0, {});
}

// Transitions without an exit time hold or fail on the state and parameters alone, both as tried
// by the step just made; with no exit time to wait on and no pose to write, the frames to come
// only run the clock.
bool Animator::CanRest() const {
    return cullUnseenPose && controller_ && state_ >= 0 && !entering_ && !timedExits_ && triedState_ == state_ &&
           triedVersion_ == valuesVersion_ && (!posesNow_ || unposed_) && !onStateUpdate.HasListeners();
}

void Animator::Step(float dt) {
    if (!controller_ || state_ < 0) return;
    if (entering_) {
        // The controller is held for the calls: a listener may swap it, and the names passed are its.
        const ControllerPtr held = controller_;
        entering_ = false;
        if (exitedState_ >= 0) {
            const std::string& exited = held->states[exitedState_].name;
            exitedState_ = -1;
            onStateExit.Invoke(exited, exitedTime_);
        }
        if (!controller_ || state_ < 0) return;
        Pose();
        const ControllerPtr entered = controller_;
        onStateEnter.Invoke(currentStateName(), 0.0f);
        return;
    }
    Tick(progress_, phase_, dt * Rate(), loopLength_);
    const bool tryAll = triedVersion_ != valuesVersion_ || triedState_ != state_;
    for (const AnimatorTransition& t : tryAll || timedExits_ ? controller_->transitions : kNoTransitions) {
        if ((!tryAll && !t.hasExitTime) || !Holds(t)) continue;
        // Held from here for the calls: a listener may swap it, and the names passed are its.
        const ControllerPtr held = controller_;
        for (const TransitionCondition& c : t.conditions)
            if (c.mode == ConditionMode::Trigger) Set(c.parameter, 0);
        const std::string& exited = held->states[state_].name;
        float exitedAt = TimeInState();
        Enter(t.to);
        Restart();
        Pose();
        const ControllerPtr now = controller_;
        const std::string& entered = currentStateName();
        onStateExit.Invoke(exited, exitedAt);
        onStateEnter.Invoke(entered, 0.0f);
        return;
    }
    triedVersion_ = valuesVersion_;
    triedState_ = state_;
    Pose();
    if (!onStateUpdate.HasListeners()) return;
    const ControllerPtr now = controller_;
    onStateUpdate.Invoke(currentStateName(), TimeInState());
}

}  // namespace eng
