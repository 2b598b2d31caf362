#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_service.h"
#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
const std::string kNoState;
const std::vector<ClipPtr> kNoClips;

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

void Animator::OnDestroy() {
    if (auto* s = world().FindService<AnimatorService>()) s->Remove(*this);
}

void Animator::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    exitedState_ = -1;
    entering_ = false;
    progress_ = 0;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    state_ = controller_->defaultState;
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

void Animator::SetInteger(const std::string& name, int value) {
    if (int p = Index(name, ParameterType::Int); p >= 0) values_[p] = value;
}
int Animator::GetInteger(const std::string& name) const {
    int p = Index(name, ParameterType::Int);
    return p >= 0 ? values_[p] : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int p = Index(name, ParameterType::Bool); p >= 0) values_[p] = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) const {
    int p = Index(name, ParameterType::Bool);
    return p >= 0 && values_[p] != 0;
}
void Animator::SetTrigger(const std::string& name) {
    if (int p = Index(name, ParameterType::Trigger); p >= 0) values_[p] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int p = Index(name, ParameterType::Trigger); p >= 0) values_[p] = 0;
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
    if (!entering_ && state_ >= 0) {
        exitedState_ = state_;
        exitedTime_ = normalizedTime();
    }
    state_ = s;
    progress_ = 0;
    entering_ = true;
}

const AnimatorState* Animator::state() const {
    return controller_ && state_ >= 0 ? &controller_->states[state_] : nullptr;
}

const std::string& Animator::currentStateName() const { return state() ? state()->name : kNoState; }

float Animator::currentStateLength() const {
    const AnimatorState* s = state();
    return s && s->clip && s->clip->length > 0 ? s->clip->length : 1.0f;
}

float Animator::normalizedTime() const { return state() ? progress_ / currentStateLength() : 0.0f; }

const std::vector<ClipPtr>& Animator::clips() const { return controller_ ? controller_->clips : kNoClips; }

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.from == AnimatorTransition::kAnyState) {
        if (t.to == state_ && !t.canTransitionToSelf) return false;
    } else if (t.from != state_) {
        return false;
    }
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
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
    const AnimatorState* s = state();
    if (!s || !s->clip) return;
    const float len = s->clip->length;
    float local = len <= 0 ? 0.0f : s->loop ? std::fmod(progress_, len) : std::min(progress_, len);
    if (s->speed * speed < 0) local = len - local;
    s->clip->Apply(entity(), local);
}

void Animator::Step(float dt) {
    if (!controller_ || state_ < 0) return;
    // Names are copied: a listener may swap the controller.
    if (entering_) {
        entering_ = false;
        if (exitedState_ >= 0) {
            std::string exited = controller_->states[exitedState_].name;
            exitedState_ = -1;
            onStateExit.Invoke(exited, exitedTime_);
        }
        if (!controller_ || state_ < 0) return;
        ApplyPose();
        std::string entered = currentStateName();
        onStateEnter.Invoke(entered, 0.0f);
        return;
    }
    progress_ += dt * std::fabs(speed * state()->speed);
    for (const AnimatorTransition& t : controller_->transitions) {
        if (!Holds(t)) continue;
        for (const TransitionCondition& c : t.conditions)
            if (c.mode == ConditionMode::Trigger) values_[c.parameter] = 0;
        std::string exited = currentStateName();
        float exitedAt = normalizedTime();
        state_ = t.to;
        progress_ = 0;
        ApplyPose();
        std::string entered = currentStateName();
        onStateExit.Invoke(exited, exitedAt);
        onStateEnter.Invoke(entered, 0.0f);
        return;
    }
    ApplyPose();
    std::string current = currentStateName();
    onStateUpdate.Invoke(current, normalizedTime());
}

}  // namespace eng
