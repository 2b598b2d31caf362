/*
 * Checks shape overlaps and ray distances, with many cases placed close to a boundary so that a
 * small geometric error changes the answer. Each table row runs as its own test: overlaps are
 * asked in both orders, and rays are compared with the distance to the first surface point or
 * expected to find none.
 */
#include <gtest/gtest.h>


#include "engine/physics/shape.h"
#include "support/case_name.h"

using namespace eng;
using testing_support::CaseName;

namespace {


struct OverlapCase {
    const char* name;
    Shape a, b;
    bool overlaps;
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, IsExactNearTheBoundary) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
    // The answer must not depend on which shape is asked, so a capsule against a box has to agree
    // with the box against the capsule.
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
}

// The second argument is the half size, so this box runs from -1 to 1 on each axis.
const Shape kUnitBox = Shape::Box({0, 0, 0}, {1, 1, 1});

// Touching counts as overlap: spheres of radius 1 at distance 2 do. Both ends of the diagonal
// capsule are about 2.06 from the box, so only a search along the whole segment finds 1.768. A
// half size of 0.5 turned by 45 reaches 0.707 at its corner; with the other box's 0.5 that makes
// 1.207, between the cases at 1.2 and 1.22.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"spheres touching", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2, 0, 0}, 1), true},
        OverlapCase{"spheres apart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.01f, 0, 0}, 1), false},
        OverlapCase{"crossing capsules", Shape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f),
                    Shape::Capsule({0, 0.15f, -5}, {0, 0.15f, 5}, 0.1f), true},
        OverlapCase{"skew capsules apart", Shape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f),
                    Shape::Capsule({0, 0.25f, -5}, {0, 0.25f, 5}, 0.1f), false},
        OverlapCase{"capsule end beyond sphere", Shape::Capsule({0, 0, 0}, {0, 0, 3}, 0.5f),
                    Shape::Sphere({0, 0, 3.9f}, 0.5f), true},
        OverlapCase{"capsule along box face", Shape::Capsule({2, 0, 2}, {2, 0, -2}, 1.01f), kUnitBox, true},
        OverlapCase{"capsule off box face", Shape::Capsule({2, 0, 2}, {2, 0, -2}, 0.99f), kUnitBox, false},
        // The segment's nearest point to the box edge lies mid-way: 1.768 from the corner edge.
        OverlapCase{"diagonal capsule reaches corner", Shape::Capsule({1.5f, 0, 3}, {3, 0, 1.5f}, 1.78f), kUnitBox,
                    true},
        OverlapCase{"diagonal capsule short of corner", Shape::Capsule({1.5f, 0, 3}, {3, 0, 1.5f}, 1.75f),
                    kUnitBox, false},
        OverlapCase{"capsule through box", Shape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.01f), kUnitBox, true},
        OverlapCase{"sphere inside box", Shape::Sphere({0.2f, 0, 0}, 0.1f), kUnitBox, true},
        OverlapCase{"sphere by turned box corner", Shape::Sphere({0, 0, 1.5f}, 0.1f),
                    Shape::Box({0, 0, 0}, {1, 1, 1}, 45), true},
        OverlapCase{"sphere by plain box corner", Shape::Sphere({0, 0, 1.5f}, 0.1f), kUnitBox, false},
        OverlapCase{"turned box corner reaches", Shape::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}),
                    Shape::Box({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, 45), true},
        OverlapCase{"turned box corner short", Shape::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}),
                    Shape::Box({1.22f, 0, 0}, {0.5f, 0.5f, 0.5f}, 45), false},
        OverlapCase{"boxes stacked apart", kUnitBox, Shape::Box({0, 2.01f, 0}, {1, 1, 1}), false}),
    CaseName<OverlapCase>);

struct RayCase {
    const char* name;
    Shape shape;
    Ray ray;
    float expected;  // < 0: no hit
};

class ShapeRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(ShapeRay, HitsAtTheFirstSurfacePoint) {
    const RayCase& c = GetParam();
    auto t = c.shape.Raycast(c.ray, 100);
    // A ray that starts inside a shape hits at 0, so only a negative number is free to mean no
    // hit.
    if (c.expected < 0) {
        EXPECT_FALSE(t) << c.name;
    } else {
        // Ends the case here if there is no hit, as the next line dereferences the result.
        ASSERT_TRUE(t) << c.name;
        EXPECT_NEAR(*t, c.expected, 1e-4) << c.name;
    }
}

const Shape kLyingCapsule = Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 1);

// At x = 2.6 the ray comes down 0.6 past the end of the capsule's axis, where the cap is sqrt(1 -
// 0.36) = 0.8 high, so it travels 10 - 0.8 = 9.2. The cap ends at x = 3, which is why 3.1 misses
// and the ray along the axis from 10 travels 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeRay,
    ::testing::Values(RayCase{"capsule side from above", kLyingCapsule, {{1, 10, 0}, {0, -1, 0}}, 9},
                      RayCase{"capsule cap along axis", kLyingCapsule, {{10, 0, 0}, {-1, 0, 0}}, 7},
                      RayCase{"capsule cap from above", kLyingCapsule, {{2.6f, 10, 0}, {0, -1, 0}}, 9.2f},
                      RayCase{"capsule missed", kLyingCapsule, {{3.1f, 10, 0}, {0, -1, 0}}, -1},
                      RayCase{"start inside", kLyingCapsule, {{0, 0, 0}, {0, -1, 0}}, 0},
                      RayCase{"behind the ray", kLyingCapsule, {{0, 10, 0}, {0, 1, 0}}, -1},
                      RayCase{"turned box edge", Shape::Box({0, 0, 0}, {1, 1, 1}, 45), {{-5, 0, 0}, {1, 0, 0}},
                              5 - 1.41421f},
                      RayCase{"box top", kUnitBox, {{0.5f, 5, 0.5f}, {0, -1, 0}}, 4}),
    CaseName<RayCase>);

}  // namespace
