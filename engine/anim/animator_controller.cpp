/*
 * Turns JSON into an AnimatorController through a ControllerBuilder, and finds states and
 * parameters by name. Load parses a file and hands the document to FromJson, which lets Read fill
 * the builder and then builds. An error text from Read, or a JSON exception thrown in it, becomes
 * a result with a null controller, and Load puts the path before it.
 */
#include "engine/anim/animator_controller.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/controller_builder.h"

namespace eng {

namespace {

using nlohmann::json;

const std::map<std::string, ParameterType> kTypes{
    {"int", ParameterType::Int}, {"bool", ParameterType::Bool}, {"trigger", ParameterType::Trigger}};
const std::map<std::string, ConditionMode> kModes{
    {"equals", ConditionMode::Equals}, {"notEquals", ConditionMode::NotEquals}, {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},     {"true", ConditionMode::IsTrue},         {"false", ConditionMode::IsFalse},
    {"trigger", ConditionMode::Trigger}};

// Fills the builder from the JSON; returns an error text or "". Throws json::exception on a
// missing or mistyped field (caught by FromJson).
std::string Read(const json& j, const SpriteFinder& findSprite, ControllerBuilder& b) {
    // Parameters, clips and transitions may be left out, as value() then gives an empty list;
    // states are fetched with at(), which throws without them.
    for (const json& p : j.value("parameters", json::array())) {
        std::string name = p.at("name").get<std::string>();
        auto type = kTypes.find(p.at("type").get<std::string>());
        if (type == kTypes.end()) return "parameter \"" + name + "\" has an unknown type";
        if (type->second == ParameterType::Int) b.Int(name, p.value("default", 0));
        if (type->second == ParameterType::Bool) b.Bool(name, p.value("default", false));
        if (type->second == ParameterType::Trigger) b.Trigger(name);
    }
    std::map<std::string, ClipPtr> clips;
    for (const json& cj : j.value("clips", json::array())) {
        ClipResult r = AnimationClip::FromJson(cj, findSprite);
        if (!r.ok()) return r.error;
        // Filled before the states are read, as they look their clips up here. On a repeated name
        // the later clip wins the lookup, while the builder is given both.
        clips[r.clip->name] = r.clip;
        b.Clip(r.clip);
    }
    for (const json& s : j.at("states")) {
        std::string name = s.at("name").get<std::string>();
        // Stays null for a state without a clip key; a key naming a clip not listed above is an
        // error.
        ClipPtr clip;
        if (s.contains("clip")) {
            auto it = clips.find(s.at("clip").get<std::string>());
            if (it == clips.end()) return "state \"" + name + "\" uses an unknown clip";
            clip = it->second;
        }
        b.State(name, clip, s.value("speed", 1.0f), s.value("loop", false));
    }
    if (j.contains("defaultState")) b.DefaultState(j.at("defaultState").get<std::string>());
    for (const json& t : j.value("transitions", json::array())) {
        auto& tr = b.AddTransition(t.at("from").get<std::string>(), t.at("to").get<std::string>());
        for (const json& c : t.value("conditions", json::array())) {
            auto mode = kModes.find(c.at("mode").get<std::string>());
            if (mode == kModes.end()) return "a condition has an unknown mode";
            tr.When(c.at("parameter").get<std::string>(), mode->second, c.value("value", 0));
        }
        // The key's presence decides, so an exitTime of 0 is still passed on.
        if (t.contains("exitTime")) tr.ExitTime(t.at("exitTime").get<float>());
        tr.CanTransitionToSelf(t.value("canTransitionToSelf", false));
    }
    return {};
}

}  // namespace

// The first match wins. The -1 for none equals AnimatorTransition::kAnyState, so a caller must
// check it before using it as a transition's source.
int AnimatorController::FindState(const std::string& n) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& n) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

ControllerResult AnimatorController::FromJson(const json& j, const SpriteFinder& findSprite) {
    // value() throws on anything but an object. Such a document gets an empty name here and is
    // reported as malformed once Read's first lookup throws inside the try.
    std::string name = j.is_object() ? j.value("name", std::string()) : std::string();
    ControllerBuilder b(name);
    try {
        std::string error = Read(j, findSprite, b);
        if (!error.empty()) return {nullptr, "controller \"" + name + "\": " + error};
    } catch (const json::exception& e) {
        return {nullptr, "controller \"" + name + "\" is malformed: " + e.what()};
    }
    return b.Build();
}

ControllerResult AnimatorController::Load(const std::string& path, const SpriteFinder& findSprite) {
    std::ifstream in(path);
    if (!in) return {nullptr, "cannot open " + path};
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) return {nullptr, path + " is not valid JSON"};
    ControllerResult r = FromJson(doc, findSprite);
    if (!r.ok()) r.error = path + ": " + r.error;
    return r;
}

}  // namespace eng
