#pragma once
// A small RGBA canvas with anti-aliased shapes described by signed distances (negative inside).
// Every sprite of the game is drawn from these few shapes, outlined in one dark tone.
#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

struct Col {
    float r = 0, g = 0, b = 0, a = 1;
    Col Mix(Col o, float t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t}; }
    Col Lighter(float t) const { return Mix({1, 1, 1, a}, t); }
    Col Darker(float t) const { return Mix({0, 0, 0, a}, t); }
    Col Alpha(float na) const { return {r, g, b, na}; }
};
Col Hex(std::uint32_t rgb);

// A signed distance in pixels from a point to a shape's edge.
using Sdf = std::function<float(float x, float y)>;
// Colour of a shape at a point (flat, gradient...).
using Paint = std::function<Col(float x, float y)>;

Sdf Circle(float cx, float cy, float r);
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf Box(float cx, float cy, float hw, float hh, float round = 0);
Sdf Capsule(float ax, float ay, float bx, float by, float r);
Sdf Polygon(std::vector<float> xy);  // x0, y0, x1, y1, ...
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);

Paint Flat(Col c);
Paint VGrad(Col top, Col bottom, float y0, float y1);

class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    // Fills the shape; with an outline width, a dark rim is drawn around it first.
    void Fill(const Sdf& shape, const Paint& paint, float outline = 0);
    void Fill(const Sdf& shape, Col c, float outline = 0) { Fill(shape, Flat(c), outline); }
    // Lightens (t > 0) or darkens (t < 0) what is already drawn, inside the shape only.
    void Shade(const Sdf& shape, float t);
    // Soft shadow ellipse under an object.
    void Shadow(float cx, float cy, float rx, float ry);
    // Speckles of colour seeded by `seed`, for ground textures; each lies whole inside the canvas.
    void Speckle(Col c, int count, float rMin, float rMax, std::uint32_t seed);

    Col At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    std::vector<std::uint8_t> Rgba8() const;

    static Col OutlineColor();

private:
    void Blend(int x, int y, Col c, float coverage);
    int w_, h_;
    std::vector<Col> px_;
};

}  // namespace artgen
