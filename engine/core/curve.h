#pragma once
// Designer curves: keyframes with a value and in/out slopes, cubic Hermite between keys and the
// end values held outside them. Loaded from JSON:
//   {"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":2}, {"time":1,"value":1}]}
// (tangents default to 0). A text that is not such a curve gives an error, never a throw.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope (value per time) arriving at the key
    float outTangent = 0;  // slope leaving it
    bool operator==(const Keyframe&) const = default;
};

struct CurveResult;

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);
    // A straight line and a smooth ease in and out between two keys.
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    static CurveResult Parse(std::string_view jsonText);
    static CurveResult FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    // 0 without keys; the first or last value before or after the keys.
    float Evaluate(float time) const;
    // Linear(0, 0, 1, 1).Evaluate(time) without the key search: a step of every walker reads it.
    // The Hermite sum is kept term for term, so the floats are the same, but for the first value's
    // term: inside (0, 1) it is a finite weight times 0, a zero, and h10 is never -0 (u > 0, and
    // a sum of opposites rounds to +0), so adding it gives h10 back bit for bit.
    static float EvaluateUnitLine(float time) {
        if (std::isnan(time) || time <= 0) return 0;
        if (time >= 1) return 1;
        const float u = time, u2 = u * u, u3 = u2 * u;
        const float h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
        return h10 + h01 + h11;
    }
    void AddKey(Keyframe key);  // kept in time order; a key at an equal time goes after
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

// The curve, or an error text (ok() false, curve empty) naming what is wrong.
struct CurveResult {
    Curve curve;
    std::string error;
    bool ok() const { return error.empty(); }
};

}  // namespace eng
