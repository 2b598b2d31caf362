#pragma once
// The state machine an Animator runs: parameters, states (each a clip with a speed and a loop
// flag) and transitions with conditions. Built in code with ControllerBuilder or read from JSON:
//   {"name":"panel",
//    "parameters":[{"name":"key","type":"int","default":0},{"name":"Is Show","type":"bool"},
//                  {"name":"Play","type":"trigger"}],
//    "clips":[ <clips, see animation_clip.h> ],
//    "states":[{"name":"Show","clip":"panel_show","speed":1,"loop":false}, ...],
//    "defaultState":"Show",                                   // default: the first state
//    "transitions":[{"from":"Any State","to":"Hide",
//                    "conditions":[{"parameter":"key","mode":"equals","value":1}],
//                    "exitTime":0.9,                          // optional
//                    "canTransitionToSelf":false}]}           // any-state only; default false
// Condition modes: "equals", "notEquals", "greater", "less" (int), "true", "false" (bool),
// "trigger" (trigger).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace eng {

enum class ParameterType { Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Int;
    int defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { Equals, NotEquals, Greater, Less, IsTrue, IsFalse, Trigger };

struct TransitionCondition {
    int parameter = 0;  // index into parameters
    ConditionMode mode = ConditionMode::Equals;
    int threshold = 0;
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // may be null: the state then lasts one second and animates nothing
    float speed = 1;  // negative plays the clip backwards, from its end
    bool loop = false;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index
    int to = 0;
    std::vector<TransitionCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state from which it may fire
    bool canTransitionToSelf = false;  // any-state: may restart the state it leads to
};

class AnimatorController;
using ControllerPtr = std::shared_ptr<const AnimatorController>;

struct ControllerResult {
    ControllerPtr controller;
    std::string error;
    bool ok() const { return controller != nullptr; }
};

class AnimatorController {
public:
    static constexpr const char* kAnyStateName = "Any State";

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // tried in this order, any-state ones first
    std::vector<ClipPtr> clips;                   // every clip of the controller, named
    int defaultState = 0;

    int FindState(const std::string& stateName) const;
    int FindParameter(const std::string& parameterName) const;

    static ControllerResult FromJson(const nlohmann::json& j, const SpriteFinder& findSprite);
    static ControllerResult Load(const std::string& path, const SpriteFinder& findSprite);
};

}  // namespace eng
