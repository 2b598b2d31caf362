#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/sdl/sdl_radial_fill.h"

using namespace eng;

namespace {

constexpr SDL_FRect kDest{10, 20, 100, 60};
constexpr SDL_Color kTint{255, 128, 0, 200};

RadialFan Fan(float fill, double angle = 0, SDL_FPoint uv0 = {0, 0}, SDL_FPoint uv1 = {1, 1}) {
    return MakeRadialFan(kDest, angle, fill, uv0, uv1, kTint);
}

// Signed area of the fan's triangles: positive when they wind clockwise on screen (y down).
float Area(const RadialFan& fan) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < fan.indices.size(); i += 3) {
        const SDL_FPoint a = fan.vertices[fan.indices[i]].position, b = fan.vertices[fan.indices[i + 1]].position,
                         c = fan.vertices[fan.indices[i + 2]].position;
        sum += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

// The centre of the fan's area, as a share of dest from its top-left.
SDL_FPoint Centroid(const RadialFan& fan) {
    double sx = 0, sy = 0, total = 0;
    for (std::size_t i = 0; i < fan.indices.size(); i += 3) {
        const SDL_FPoint a = fan.vertices[fan.indices[i]].position, b = fan.vertices[fan.indices[i + 1]].position,
                         c = fan.vertices[fan.indices[i + 2]].position;
        const double area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        sx += area * (a.x + b.x + c.x) / 3;
        sy += area * (a.y + b.y + c.y) / 3;
        total += area;
    }
    return {static_cast<float>((sx / total - kDest.x) / kDest.w), static_cast<float>((sy / total - kDest.y) / kDest.h)};
}

struct SweepCase {
    float fill;
    float area;          // share of dest
    SDL_FPoint centroid;  // rough place of the filled part, share of dest from the top-left
};

TEST(SdlRadialFillTest, SweepsFromTheTopClockwiseOrBack) {
    const SweepCase cases[] = {
        {0.25f, 0.25f, {0.75f, 0.25f}},   // the top-right quadrant
        {-0.25f, 0.25f, {0.25f, 0.25f}},  // counter-clockwise: the top-left one
        {0.5f, 0.5f, {0.75f, 0.5f}},      // the right half
        {0.125f, 0.125f, {0.67f, 0.17f}}, // the triangle up to the top-right corner
        {0.75f, 0.75f, {0.58f, 0.58f}},   // all but the top-left quadrant
        {1.0f, 1.0f, {0.5f, 0.5f}},
        {3.0f, 1.0f, {0.5f, 0.5f}},       // clamped
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.fill);
        const RadialFan fan = Fan(c.fill);
        const float area = Area(fan) / (kDest.w * kDest.h);
        EXPECT_NEAR(std::fabs(area), c.area, 1e-4f);
        EXPECT_GT(area * c.fill, 0) << "clockwise fills wind clockwise, the others back";
        const SDL_FPoint at = Centroid(fan);
        EXPECT_NEAR(at.x, c.centroid.x, 0.02f);
        EXPECT_NEAR(at.y, c.centroid.y, 0.02f);
    }
    EXPECT_TRUE(Fan(0).indices.empty());
    EXPECT_TRUE(Fan(NAN).indices.empty());
}

TEST(SdlRadialFillTest, TexturesAndTintsAndTurnsWithTheRect) {
    // A mirrored region of an atlas: u runs from 0.75 back to 0.25.
    const RadialFan fan = Fan(0.25f, 90, {0.75f, 0.5f}, {0.25f, 1.0f});
    ASSERT_EQ(fan.vertices.size(), 4u);  // centre, top middle, top-right corner, right middle
    const SDL_Vertex& centre = fan.vertices[0];
    EXPECT_FLOAT_EQ(centre.tex_coord.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.tex_coord.y, 0.75f);
    const SDL_Vertex& corner = fan.vertices[2];
    EXPECT_FLOAT_EQ(corner.tex_coord.x, 0.25f);
    EXPECT_FLOAT_EQ(corner.tex_coord.y, 0.5f);
    // Turned a quarter clockwise about the centre (60, 50): the top-right corner goes bottom-right.
    EXPECT_NEAR(corner.position.x, 60 + 30, 1e-3f);
    EXPECT_NEAR(corner.position.y, 50 + 50, 1e-3f);
    for (const SDL_Vertex& v : fan.vertices) EXPECT_EQ(v.color.a, 200);
}

}  // namespace
