#pragma once
// Builds an AnimatorController in code, by names; Build() checks that every name resolves.
//   ControllerBuilder b("panel");
//   b.Int("key").State("Show", show).State("Hide", hide).State("Show Reverse", show, -1);
//   b.FromAnyState("Show").When("key", ConditionMode::Equals, 0);
//   b.FromAnyState("Hide").When("key", ConditionMode::Equals, 1);
//   ControllerResult r = b.Build();
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace eng {

class ControllerBuilder {
public:
    class Transition {
    public:
        Transition& When(const std::string& parameter, ConditionMode mode, int threshold = 0);
        Transition& ExitTime(float normalisedTime);
        Transition& CanTransitionToSelf(bool can = true);

    private:
        friend class ControllerBuilder;
        struct Condition {
            std::string parameter;
            ConditionMode mode;
            int threshold;
        };
        std::string from, to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool toSelf = false;
    };

    explicit ControllerBuilder(std::string name);

    ControllerBuilder& Int(const std::string& name, int defaultValue = 0);
    ControllerBuilder& Bool(const std::string& name, bool defaultValue = false);
    ControllerBuilder& Trigger(const std::string& name);
    // A clip listed with the controller's clips without a state of its own.
    ControllerBuilder& Clip(ClipPtr clip);
    ControllerBuilder& State(const std::string& name, ClipPtr clip, float speed = 1, bool loop = false);
    ControllerBuilder& DefaultState(const std::string& name);

    // The returned reference stays valid while the builder lives.
    Transition& AddTransition(const std::string& from, const std::string& to);
    Transition& FromAnyState(const std::string& to) { return AddTransition(AnimatorController::kAnyStateName, to); }

    ControllerResult Build() const;

private:
    AnimatorController c_;
    std::string defaultState_;
    std::deque<Transition> transitions_;
};

}  // namespace eng
