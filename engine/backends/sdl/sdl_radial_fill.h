#pragma once
// A radial fill as a triangle fan for SDL_RenderGeometry: the share |fill| of a sweep about the
// rect's centre that starts at the top and turns clockwise on screen (counter-clockwise when
// fill is negative), as interface timers and cooldowns run. The sweep is measured in the rect's
// own 0..1 square, so a quarter is always one corner quadrant of it.
#include <SDL.h>

#include <vector>

namespace eng {

struct RadialFan {
    std::vector<SDL_Vertex> vertices;  // the centre first, then the rim in sweep order
    std::vector<int> indices;          // three a triangle; empty when nothing is filled
};

// dest: SDL pixels (top-left origin). angleDegrees: clockwise on screen about dest's centre, as
// SDL turns. uvTopLeft, uvBottomRight: the texture coordinates at dest's corners (swapped on an
// axis to mirror it). fill is clamped to -1..1.
RadialFan MakeRadialFan(const SDL_FRect& dest, double angleDegrees, float fill, SDL_FPoint uvTopLeft,
                        SDL_FPoint uvBottomRight, SDL_Color color);

}  // namespace eng
