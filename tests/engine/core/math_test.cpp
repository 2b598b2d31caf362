/*
 * Checks rotations built from Euler angles and the smoothing function that moves a value towards a
 * target. The rotation tests fix the axis order and signs first, then convert to angles and back,
 * comparing angles where they are unique and whole rotations where they are not. The smoothing
 * tests step frame by frame, feeding each result and the velocity, which the call updates in
 * place, into the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "engine/core/random.h"

using namespace eng;

namespace {

// Takes the shorter way round the circle, so 359.5 and 0.5 differ by 1, not 359.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

void ExpectNear(Vec3 got, Vec3 want, float tol = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The first check settles that z comes before x: with x first, right would lie on the turning axis
// and stay put, and z would then leave it at up.
TEST(EulerTest, AppliesZThenXThenY) {
    // z first turns right into up; x then turns up into forward.
    ExpectNear(Quat::Euler(90, 0, 90) * Vec3::Right(), Vec3::Forward());
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), -Vec3::Up());
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
}

TEST(EulerTest, AngleAxisAboutNothingIsIdentity) {
    const Quat q = Quat::AngleAxis(30, Vec3::Zero());
    EXPECT_TRUE(q.SameRotation(Quat::Identity()));
    ExpectNear(q * Vec3(1, 2, 3), {1, 2, 3});
}

TEST(EulerTest, AnglesRoundTripInZeroTo360) {
    // Every x here is within 90 degrees of level, where the angles are unique and can be compared
    // one by one. An x of 100 could come back as 80 with y and z turned by 180.
    const Vec3 cases[] = {
        {0, 0, 0},     {10, 20, 30},   {350, 0, 0},   {0, 270, 0},   {0, 0, 359.5f}, {45, 135, 225},
        {89, 180, 1},  {271, 10, 300}, {30, 359, 90}, {1, 1, 1},     {300, 200, 100}, {0, 180, 180},
    };
    for (const Vec3& a : cases) {
        const Vec3 e = Quat::Euler(a).EulerAngles();
        EXPECT_LT(AngleGap(e.x, a.x), 1e-3f) << a.x << "," << a.y << "," << a.z;
        EXPECT_LT(AngleGap(e.y, a.y), 1e-3f) << a.x << "," << a.y << "," << a.z;
        EXPECT_LT(AngleGap(e.z, a.z), 1e-3f) << a.x << "," << a.y << "," << a.z;
    }
    // Floats near 360 are about 0.00003 apart, so adding 360 to -0.00001 rounds to 360 itself,
    // which is outside the allowed range.
    const Vec3 negative = Quat::Euler(-10, -0.00001f, -90).EulerAngles();
    EXPECT_NEAR(negative.x, 350, 1e-3f);
    EXPECT_NEAR(negative.z, 270, 1e-3f);
    EXPECT_GE(negative.y, 0.0f);
    EXPECT_LT(negative.y, 360.0f);  // never 360 from rounding a tiny negative angle
}

TEST(EulerTest, GimbalLockKeepsTheRotation) {
    // At x = 90 only y - z is defined; at x = 270 (-90) only y + z.
    ExpectNear(Quat::Euler(90, 30, 20).EulerAngles(), {90, 10, 0}, 1e-3f);
    // The angles come back with z at 0 and the whole turn in y: 30 - 20 = 10 at x = 90, and 30 +
    // 20 = 50 at x = 270.
    ExpectNear(Quat::Euler(270, 30, 20).EulerAngles(), {270, 50, 0}, 1e-3f);
    ExpectNear(Quat::Euler(90, 30, 0).EulerAngles(), {90, 30, 0}, 1e-3f);
}

TEST(EulerTest, AnyRotationSurvivesAnglesAndBack) {
    Random r(5);
    for (int i = 0; i < 500; ++i) {
        // x covers the full circle here, so the angles read back may differ from those drawn; only
        // the rotation is compared. The fixed seed repeats the same 500 cases.
        const Quat q = Quat::Euler(r.Range(0.0f, 360.0f), r.Range(0.0f, 360.0f), r.Range(0.0f, 360.0f));
        const Vec3 e = q.EulerAngles();
        for (float c : {e.x, e.y, e.z}) {
            ASSERT_GE(c, 0.0f);
            ASSERT_LT(c, 360.0f);
        }
        EXPECT_TRUE(Quat::Euler(e).SameRotation(q)) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(SmoothDampTest, ConvergesWithoutOvershoot) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float dt : {1.0f / 60, 1.0f / 10, 1.0f}) {  // a long frame must not overshoot either
        float x = 0, v = 0;
        // Each frame length covers about three seconds, ten times the smoothing time, so even the
        // one-second frames must arrive in three steps.
        for (int i = 0; i < static_cast<int>(3.0f / dt); ++i) {
            const float next = SmoothDamp(x, 10, v, 0.3f, inf, dt);
            ASSERT_GE(next, x) << "dt " << dt;
            ASSERT_LE(next, 10.0f) << "dt " << dt;
            x = next;
        }
        EXPECT_NEAR(x, 10.0f, 0.01f) << "dt " << dt;
    }
    // Moving down, and a velocity that would carry past the target stops on it.
    float v = -100;
    EXPECT_FLOAT_EQ(SmoothDamp(1, 0, v, 0.3f, inf, 0.1f), 0.0f);
    EXPECT_EQ(v, 0.0f);
    v = 3;
    EXPECT_EQ(SmoothDamp(4, 8, v, 0.3f, inf, 0), 4.0f);  // no time, no move
}

TEST(SmoothDampTest, MaxSpeedCapsTheMove) {
    float x = 0, v = 0;
    // Sixty steps of 1/60 make one second, so a cap of 2 allows at most 2 units; the lower bound
    // shows that it does move.
    for (int i = 0; i < 60; ++i) x = SmoothDamp(x, 100, v, 0.5f, 2, 1.0f / 60);
    EXPECT_LE(x, 2.0f + 1e-3f);
    EXPECT_GT(x, 1.0f);
}

TEST(SmoothDampTest, VectorFollowsTheStraightPathAndStops) {
    const Vec3 target{3, 0, -4};
    Vec3 p, v;
    float lastDistance = Vec3::Distance(p, target);
    for (int i = 0; i < 240; ++i) {
        p = SmoothDamp(p, target, v, 0.25f, 100, 1.0f / 60);
        const float d = Vec3::Distance(p, target);
        ASSERT_LE(d, lastDistance + 1e-6f);
        // The cross product is zero only while p is parallel to the target, that is, on the line
        // through the origin.
        ASSERT_NEAR(Vec3::Cross(p, target).Length(), 0.0f, 1e-4f);  // stays on the line
        lastDistance = d;
    }
    EXPECT_LT(lastDistance, 1e-3f);
    Vec3 capped, cv;
    for (int i = 0; i < 60; ++i) capped = SmoothDamp(capped, {0, 0, 100}, cv, 0.5f, 2, 1.0f / 60);
    EXPECT_LE(capped.Length(), 2.0f + 1e-3f);
}

}  // namespace
