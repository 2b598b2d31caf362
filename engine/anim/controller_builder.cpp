/*
 * Collects a controller's parameters, clips, states and transitions by name, then turns the names
 * into indices in one pass. The chained calls only add to a draft and report no errors, so a
 * transition may name a state or parameter that is added later. Build works on a copy of the draft
 * and returns either the finished controller or null with a message about the first problem it
 * meets.
 */
#include "engine/anim/controller_builder.h"

#include <algorithm>

namespace eng {

namespace {
// Thresholds make sense only for Int, so Build turns down, say, Greater on a Bool. The return
// after the switch answers for a value outside the enum.
bool Fits(ConditionMode mode, ParameterType type) {
    switch (mode) {
        case ConditionMode::Equals:
        case ConditionMode::NotEquals:
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == ParameterType::Int;
        case ConditionMode::IsTrue:
        case ConditionMode::IsFalse: return type == ParameterType::Bool;
        case ConditionMode::Trigger: return type == ParameterType::Trigger;
    }
    return false;
}
}  // namespace

ControllerBuilder::Transition& ControllerBuilder::Transition::When(const std::string& parameter, ConditionMode mode,
                                                                  int threshold) {
    // Repeated calls add conditions rather than replace them; the parameter stays a name until
    // Build finds its index.
    conditions.push_back({parameter, mode, threshold});
    return *this;
}

ControllerBuilder::Transition& ControllerBuilder::Transition::ExitTime(float normalisedTime) {
    hasExitTime = true;
    exitTime = normalisedTime;
    return *this;
}

ControllerBuilder::Transition& ControllerBuilder::Transition::CanTransitionToSelf(bool can) {
    toSelf = can;
    return *this;
}

ControllerBuilder::ControllerBuilder(std::string name) { c_.name = std::move(name); }

ControllerBuilder& ControllerBuilder::Int(const std::string& name, int defaultValue) {
    c_.parameters.push_back({name, ParameterType::Int, defaultValue});
    return *this;
}

ControllerBuilder& ControllerBuilder::Bool(const std::string& name, bool defaultValue) {
    c_.parameters.push_back({name, ParameterType::Bool, defaultValue ? 1 : 0});
    return *this;
}

ControllerBuilder& ControllerBuilder::Trigger(const std::string& name) {
    c_.parameters.push_back({name, ParameterType::Trigger, 0});
    return *this;
}

ControllerBuilder& ControllerBuilder::Clip(ClipPtr clip) {
    // Two states that share a clip list it once, and a state without a clip adds nothing here.
    if (clip && std::find(c_.clips.begin(), c_.clips.end(), clip) == c_.clips.end()) c_.clips.push_back(clip);
    return *this;
}

ControllerBuilder& ControllerBuilder::State(const std::string& name, ClipPtr clip, float speed, bool loop) {
    // Has to come before the move below, which may leave clip empty.
    Clip(clip);
    c_.states.push_back({name, std::move(clip), speed, loop});
    return *this;
}

ControllerBuilder& ControllerBuilder::DefaultState(const std::string& name) {
    defaultState_ = name;
    return *this;
}

ControllerBuilder::Transition& ControllerBuilder::AddTransition(const std::string& from, const std::string& to) {
    // Adding at the end of a deque leaves its other elements where they are, so references handed
    // out earlier stay valid; a vector could move them.
    transitions_.emplace_back();
    transitions_.back().from = from;
    transitions_.back().to = to;
    return transitions_.back();
}

ControllerResult ControllerBuilder::Build() const {
    // The copy leaves the builder as it was, so it can be extended and built again.
    auto c = std::make_shared<AnimatorController>(c_);
    const std::string where = "controller \"" + c->name + "\": ";
    if (c->states.empty()) return {nullptr, where + "has no states"};
    // A name finds one index only. With "Show" at both 0 and 2, the lookup cannot match both
    // places, so one of them fails the test.
    for (std::size_t i = 0; i < c->states.size(); ++i)
        if (c->FindState(c->states[i].name) != static_cast<int>(i))
            return {nullptr, where + "state \"" + c->states[i].name + "\" is listed twice"};
    for (std::size_t i = 0; i < c->parameters.size(); ++i)
        if (c->FindParameter(c->parameters[i].name) != static_cast<int>(i))
            return {nullptr, where + "parameter \"" + c->parameters[i].name + "\" is listed twice"};
    if (!defaultState_.empty()) {
        c->defaultState = c->FindState(defaultState_);
        if (c->defaultState < 0) return {nullptr, where + "unknown default state \"" + defaultState_ + "\""};
    }
    // Transitions from any state end up ahead of the others, each group in the order added: A to
    // B, any to C, B to A becomes any to C, A to B, B to A.
    std::vector<AnimatorTransition> any, fromState;
    for (const Transition& t : transitions_) {
        AnimatorTransition out;
        out.from = t.from == AnimatorController::kAnyStateName ? AnimatorTransition::kAnyState : c->FindState(t.from);
        out.to = c->FindState(t.to);
        // The name is tested again so that the any-state marker is not taken for a failed lookup,
        // whatever its value.
        if (t.from != AnimatorController::kAnyStateName && out.from < 0)
            return {nullptr, where + "transition from unknown state \"" + t.from + "\""};
        if (out.to < 0) return {nullptr, where + "transition to unknown state \"" + t.to + "\""};
        for (const auto& cond : t.conditions) {
            int p = c->FindParameter(cond.parameter);
            if (p < 0) return {nullptr, where + "condition on unknown parameter \"" + cond.parameter + "\""};
            if (!Fits(cond.mode, c->parameters[p].type))
                return {nullptr, where + "condition does not fit the type of \"" + cond.parameter + "\""};
            out.conditions.push_back({p, cond.mode, cond.threshold});
        }
        out.hasExitTime = t.hasExitTime;
        out.exitTime = t.exitTime;
        out.canTransitionToSelf = t.toSelf;
        (out.from == AnimatorTransition::kAnyState ? any : fromState).push_back(std::move(out));
    }
    c->transitions = std::move(any);
    c->transitions.insert(c->transitions.end(), fromState.begin(), fromState.end());
    return {c, {}};
}

}  // namespace eng
