#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/curve.h"

using eng::Curve;
using eng::Keyframe;

namespace {

TEST(CurveTest, EvaluatesKeysHermiteBetweenAndClampsOutside) {
    // Slopes of 1 at both ends of a 0..1 rise make the straight line; slopes of 0 the ease.
    const Curve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    const Curve ease({{0, 0, 0, 0}, {2, 10, 0, 0}});
    struct Case {
        const Curve* curve;
        float time, value;
    };
    const Case cases[] = {
        {&line, 0.0f, 0.0f},   {&line, 0.25f, 0.25f}, {&line, 0.5f, 0.5f},  {&line, 1.0f, 1.0f},
        {&line, -3.0f, 0.0f},  {&line, 7.0f, 1.0f},   {&ease, 1.0f, 5.0f},   {&ease, 0.5f, 1.5625f},
        {&ease, 1.5f, 8.4375f}, {&ease, 2.0f, 10.0f}, {&ease, -1.0f, 0.0f}, {&ease, 99.0f, 10.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << "t=" << c.time;
}

TEST(CurveTest, TangentsShapeTheSpanAndKeysSortByTime) {
    // Unsorted keys, and a steep start: the curve overshoots its middle key's straight line.
    const Curve c({{1, 1, 0, 0}, {0, 0, 0, 4}});
    EXPECT_EQ(c.keys().front().time, 0.0f);
    EXPECT_GT(c.Evaluate(0.25f), 0.25f + 0.2f);
    EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f + 0.5625f, 1e-5f);  // h10 * 4 + h01 at u = 0.25

    Curve added;
    EXPECT_EQ(added.Evaluate(3), 0.0f);  // no keys
    added.AddKey({2, 5});
    EXPECT_EQ(added.Evaluate(-1), 5.0f);  // one key: its value everywhere
    added.AddKey({0, 1});
    added.AddKey({1, 3});
    ASSERT_EQ(added.keys().size(), 3u);
    EXPECT_EQ(added.keys()[1].time, 1.0f);
    EXPECT_FLOAT_EQ(added.Evaluate(1), 3.0f);
}

TEST(CurveTest, LinearAndEaseInOutMeetTheirEnds) {
    const Curve lin = Curve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(lin.Evaluate(2), 15.0f, 1e-5f);
    EXPECT_NEAR(lin.Evaluate(1.5f), 12.5f, 1e-5f);
    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // slow end
}

// The straight curve's own evaluation is the general one bit for bit: ends, outside, NaN, the
// smallest steps in from either end, and a sweep of the span (a plain `time` would differ).
TEST(CurveTest, TheUnitLineEvaluatesAsTheGeneralStraightCurveBitForBit) {
    const Curve line = Curve::Linear(0, 0, 1, 1);
    std::vector<float> times = {std::nanf(""), -INFINITY, -1, -0.0f, 0, 1, 1.5f, INFINITY,
                                std::numeric_limits<float>::denorm_min(), 1e-30f, 1e-7f,
                                std::nextafter(1.0f, 0.0f), std::nextafter(std::nextafter(1.0f, 0.0f), 0.0f)};
    for (int i = 1; i < 200000; ++i) times.push_back(static_cast<float>(i) / 200000.0f);
    for (float t = 0.999f; t < 1; t = std::nextafter(t, 2.0f)) times.push_back(t);
    int differing = 0;
    for (float t : times) {
        const float general = line.Evaluate(t), own = Curve::EvaluateUnitLine(t);
        if (std::memcmp(&general, &own, sizeof(float)) != 0) ++differing;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(line.Evaluate(0.3f), 0.3f);  // the sum rounds: a plain time would not do
}

TEST(CurveTest, LoadsFromJsonAndWritesBack) {
    auto r = Curve::Parse(R"({"keys":[{"time":0,"value":0,"outTangent":2},{"time":1,"value":1,"inTangent":0.5}]})");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.curve.keys().size(), 2u);
    EXPECT_EQ(r.curve.keys()[0], (Keyframe{0, 0, 0, 2}));
    EXPECT_EQ(r.curve.keys()[1], (Keyframe{1, 1, 0.5f, 0}));
    auto again = Curve::FromJson(r.curve.ToJson());
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.curve, r.curve);
}

TEST(CurveTest, BadJsonIsAnErrorNotAThrow) {
    struct Case {
        const char* text;
        const char* errorPart;
    };
    const Case cases[] = {
        {R"({"keys":[{"time":0,"value":)", "not valid JSON"},
        {"", "not valid JSON"},
        {R"([1,2])", "\"keys\" list"},
        {R"({"keys":{"time":0}})", "\"keys\" list"},
        {R"({"keys":[{"time":0,"value":1}, 3]})", "key 1 is not an object"},
        {R"({"keys":[{"value":1}]})", "key 0 needs a number \"time\""},
        {R"({"keys":[{"time":"0","value":1}]})", "key 0 needs a number \"time\""},
        {R"({"keys":[{"time":0}]})", "key 0 needs a number \"value\""},
        {R"({"keys":[{"time":0,"value":1,"inTangent":null}]})", "tangent"},
        {R"({"keys":[{"time":1e400,"value":1}]})", "not valid JSON"},
    };
    for (const Case& c : cases) {
        eng::CurveResult r;
        ASSERT_NO_THROW(r = Curve::Parse(c.text)) << c.text;
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.text << " -> " << r.error;
        EXPECT_TRUE(r.curve.keys().empty());
    }
    // An empty list is a valid (flat zero) curve.
    auto empty = Curve::Parse(R"({"keys":[]})");
    EXPECT_TRUE(empty.ok());
}

}  // namespace
