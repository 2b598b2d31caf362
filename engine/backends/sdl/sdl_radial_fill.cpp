#include "engine/backends/sdl/sdl_radial_fill.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr double kTurn = 6.283185307179586;

// Where the sweep at this share of a turn leaves the unit square (y down), from its centre.
SDL_FPoint Rim(float turns, float sense) {
    const double a = turns * kTurn;
    const double dx = sense * std::sin(a), dy = -std::cos(a);
    const double t = 0.5 / std::max(std::fabs(dx), std::fabs(dy));
    return {static_cast<float>(0.5 + dx * t), static_cast<float>(0.5 + dy * t)};
}

}  // namespace

RadialFan MakeRadialFan(const SDL_FRect& dest, double angleDegrees, float fill, SDL_FPoint uvTopLeft,
                        SDL_FPoint uvBottomRight, SDL_Color color) {
    RadialFan fan;
    if (!std::isfinite(fill) || fill == 0) return fan;
    const float share = std::min(1.0f, std::fabs(fill));
    const float sense = fill < 0 ? -1.0f : 1.0f;
    // The rim bends at the square's corners, an eighth of a turn either side of each axis.
    std::vector<SDL_FPoint> points{{0.5f, 0.5f}, Rim(0, sense)};
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < share) points.push_back(Rim(corner, sense));
    points.push_back(Rim(share, sense));

    const double a = angleDegrees * kTurn / 360.0, c = std::cos(a), s = std::sin(a);
    const float cx = dest.x + dest.w / 2, cy = dest.y + dest.h / 2;
    for (const SDL_FPoint& p : points) {
        const double dx = (p.x - 0.5) * dest.w, dy = (p.y - 0.5) * dest.h;
        SDL_Vertex v;
        v.position = {static_cast<float>(cx + dx * c - dy * s), static_cast<float>(cy + dx * s + dy * c)};
        v.color = color;
        v.tex_coord = {uvTopLeft.x + p.x * (uvBottomRight.x - uvTopLeft.x),
                       uvTopLeft.y + p.y * (uvBottomRight.y - uvTopLeft.y)};
        fan.vertices.push_back(v);
    }
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) fan.indices.insert(fan.indices.end(), {0, i, i + 1});
    return fan;
}

}  // namespace eng
