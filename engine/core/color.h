#pragma once
// RGBA colour, channels in [0, 1], and the HTML colour texts of rich text and design data.
#include <string>
#include <string_view>

namespace eng {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
};

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in any case) or a colour name of rich
// text ("red", "grey", "orange", "clear", ...; any case). False, leaving out alone, otherwise.
bool TryParseHtmlColor(std::string_view text, Color& out);
// As TryParseHtmlColor, with opaque white for a text that is not a colour.
Color ParseHtmlColor(std::string_view text);

// "RRGGBB" / "RRGGBBAA", upper case, without '#'; channels are clamped and rounded to 0..255.
std::string ToHtmlRGB(Color c);
std::string ToHtmlRGBA(Color c);

}  // namespace eng
