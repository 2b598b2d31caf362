/*
 * Builds curves from keys or JSON, evaluates them and writes them back. Evaluate finds its span by
 * halving, so the keys must stay in time order: the constructor sorts them and AddKey inserts in
 * place. Parse hands the parsed text to FromJson, which stops at the first bad key and returns an
 * empty curve with the error, never a partial one.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

// Reads a number field into out; absent is fine unless required. False on a wrong type.
bool ReadNumber(const nlohmann::ordered_json& key, const char* name, bool required, float& out) {
    auto it = key.find(name);
    if (it == key.end()) return !required;
    if (!it->is_number()) return false;
    out = it->get<float>();
    // A value that is not finite as a float is refused too, as it could turn the Hermite sum into
    // NaN.
    return std::isfinite(out);
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys at an equal time keep their given order, which decides the values on each
    // side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero. The outer tangents stay 0, since Evaluate holds
    // the end values there.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

void Curve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN must leave here: it compares false with every key, so the search below would return the
    // end and b would be read past the last key.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The span [a, b) with a.time <= time < b.time; b.time > a.time by construction.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float u = (time - a.time) / span;
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Slopes are per unit of time while u runs from 0 to 1, hence the factor span. Keys (0, 0) and
    // (2, 4) with slopes 2 give 0.5 + 2 - 0.5 = 2 at time 1, on the straight line.
    return h00 * a.value + h10 * a.outTangent * span + h01 * b.value + h11 * b.inTangent * span;
}

CurveResult Curve::Parse(std::string_view jsonText) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (json.is_discarded()) return {{}, "curve: the text is not valid JSON"};
    return FromJson(json);
}

CurveResult Curve::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array())
        return {{}, "curve: expected an object with a \"keys\" list"};
    std::vector<Keyframe> keys;
    for (const nlohmann::ordered_json& k : json["keys"]) {
        Keyframe key;
        // The count of keys accepted so far is the index of this one, from 0.
        const std::string where = "curve: key " + std::to_string(keys.size());
        if (!k.is_object()) return {{}, where + " is not an object"};
        if (!ReadNumber(k, "time", true, key.time)) return {{}, where + " needs a number \"time\""};
        if (!ReadNumber(k, "value", true, key.value)) return {{}, where + " needs a number \"value\""};
        if (!ReadNumber(k, "inTangent", false, key.inTangent) || !ReadNumber(k, "outTangent", false, key.outTangent))
            return {{}, where + " has a tangent that is not a number"};
        keys.push_back(key);
    }
    return {Curve(std::move(keys)), {}};
}

nlohmann::ordered_json Curve::ToJson() const {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (const Keyframe& k : keys_)
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    return {{"keys", std::move(keys)}};
}

}  // namespace eng
