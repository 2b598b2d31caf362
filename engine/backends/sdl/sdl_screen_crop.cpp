#include "engine/backends/sdl/sdl_screen_crop.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// One axis: the copy's [at, at + size) on screen from texels [first, first + count).
bool CropAxis(int& first, int& count, float& at, float& size, float screen) {
    const float lo = std::max(at, 0.0f), hi = std::min(at + size, screen);
    if (hi <= lo || count <= 0) return false;
    if (lo == at && hi == at + size) return true;
    const float perPixel = static_cast<float>(count) / size;
    const int t0 = std::max(first, static_cast<int>(std::floor(first + (lo - at) * perPixel)));
    const int t1 = std::min(first + count, static_cast<int>(std::ceil(first + (hi - at) * perPixel)));
    if (t1 <= t0) return false;
    // The whole texels cover a little past the edge; that sliver is left off.
    const float a = std::max(at + (t0 - first) / perPixel, 0.0f);
    const float b = std::min(at + (t1 - first) / perPixel, screen);
    first = t0;
    count = t1 - t0;
    at = a;
    size = b - a;
    return size > 0;
}

}  // namespace

bool CropToScreen(SDL_Rect& src, SDL_FRect& dest, int width, int height) {
    return CropAxis(src.x, src.w, dest.x, dest.w, static_cast<float>(width)) &&
           CropAxis(src.y, src.h, dest.y, dest.h, static_cast<float>(height));
}

}  // namespace eng
