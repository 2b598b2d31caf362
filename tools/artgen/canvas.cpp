/*
 * Turns shapes given as signed distances into pixels. The shape builders return closures holding
 * copies of their parameters; Fill, Shade and Shadow sample them at pixel centres, and Coverage
 * turns the distance into a soft edge. Fill and Shadow composite through Blend, while Shade tints
 * in place. Later calls paint over earlier ones, so shadows come first and shading follows the
 * fill it tints.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

Col Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float nx = (x - cx) / rx, ny = (y - cy) / ry;
        float k = std::sqrt(nx * nx + ny * ny);
        // Scaled distance: exact on the axes, close enough elsewhere for soft edges.
        return (k - 1) * std::min(rx, ry);
    };
}

// hw and hh are half sizes that include the rounding: with hw 10 and round 4 the core reaches 6,
// and the final subtraction grows it back to 10.
Sdf Box(float cx, float cy, float hw, float hh, float round) {
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - hw + round, qy = std::fabs(y - cy) - hh + round;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - round;
    };
}

Sdf Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        float len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0;
        return std::hypot(px - dx * t, py - dy * t) - r;
    };
}

Sdf Polygon(std::vector<float> v) {
    return [v = std::move(v)](float x, float y) {
        size_t n = v.size() / 2;
        float best = 1e9f;
        bool inside = false;
        // j trails i and starts at the last vertex, which closes the outline; an empty list skips
        // the loop and counts as far outside.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
            float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Even-odd test along a ray towards +x, so winding does not matter and concave
            // outlines work. Horizontal edges fail the first condition, which keeps the divisor
            // from being zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Paint Flat(Col c) {
    return [=](float, float) { return c; };
}
// y0 and y1 must differ, as their difference is the divisor.
Paint VGrad(Col top, Col bottom, float y0, float y1) {
    return [=](float, float y) { return top.Mix(bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Col{0, 0, 0, 0}) {}

Col Canvas::OutlineColor() { return Hex(0x2a1c16); }

// Weighting by alpha and dividing by outA keeps colours straight: half coverage over a clear pixel
// stores the full colour at alpha 0.5, without a dark fringe. x and y must lie on the canvas.
void Canvas::Blend(int x, int y, Col c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    Col& d = px_[static_cast<size_t>(y) * w_ + x];
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float outline) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float d = shape(fx, fy);
            // The rim is the shape grown by the outline width and filled solid, so the paint's
            // soft edge fades into the dark tone and not into the background.
            if (outline > 0 && d - outline < 0.5f) Blend(x, y, OutlineColor(), Coverage(d - outline));
            if (d < 0.5f) Blend(x, y, paint(fx, fy), Coverage(d));
        }
}

void Canvas::Shade(const Sdf& shape, float t) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Col& p = px_[static_cast<size_t>(y) * w_ + x];
            float c = Coverage(shape(x + 0.5f, y + 0.5f));
            // Clear pixels are skipped, so a highlight can't spill past the silhouette.
            if (c <= 0 || p.a <= 0) continue;
            Col target = t > 0 ? p.Lighter(t) : p.Darker(-t);
            p = p.Mix(target.Alpha(p.a), c);
        }
}

void Canvas::Shadow(float cx, float cy, float rx, float ry) {
    Sdf e = Ellipse(cx, cy, rx, ry);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float d = e(x + 0.5f, y + 0.5f);
            // With ry the smaller radius, opacity rises from 0 at the rim to 0.35 at a fifth of
            // the radius from the centre, then stays flat.
            float a = std::clamp(-d / (ry * 0.8f), 0.0f, 1.0f) * 0.35f;
            if (a > 0) Blend(x, y, Col{0.05f, 0.05f, 0.1f, 1}, a);
        }
}

void Canvas::Speckle(Col c, int count, float rMin, float rMax, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t h = Hash(seed * 7919u + static_cast<std::uint32_t>(i));
        float r = rMin + (Hash(h) & 0xff) / 255.0f * (rMax - rMin);
        // Whole speckles only, off the edges: tiles drawn with other seeds then meet without a seam.
        const float margin = r + 1.5f;
        if (2 * margin >= w_ || 2 * margin >= h_) continue;
        // Low and high halves of h place the centre: on 64 px with r = 2 it falls between 3.5 and
        // 60.5.
        float cx = margin + (h & 0xffff) / 65535.0f * (w_ - 2 * margin);
        float cy = margin + (h >> 16) / 65535.0f * (h_ - 2 * margin);
        int x0 = static_cast<int>(std::floor(cx - r - 1)), x1 = static_cast<int>(std::ceil(cx + r + 1));
        int y0 = static_cast<int>(std::floor(cy - r - 1)), y1 = static_cast<int>(std::ceil(cy + r + 1));
        for (int y = std::max(y0, 0); y <= std::min(y1, h_ - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, w_ - 1); ++x)
                Blend(x, y, c, Coverage(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r));
    }
}

// Rows run from y = 0 with four bytes a pixel, the layout Blit in atlas.cpp indexes; 0.5 rounds to
// 128.
std::vector<std::uint8_t> Canvas::Rgba8() const {
    std::vector<std::uint8_t> out(px_.size() * 4);
    for (size_t i = 0; i < px_.size(); ++i) {
        const Col& c = px_[i];
        out[i * 4 + 0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
        out[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
        out[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
        out[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
    }
    return out;
}

}  // namespace artgen
