#pragma once
// How wide a piece of text is and how tall its lines are. Headless (the default) every glyph
// advances half the font size (a space too, whatever the boldness) and a line is 1.2 font
// sizes tall, so layouts are exact and the same everywhere. The desktop backend installs its
// font's real measures.
#include <functional>
#include <string_view>

namespace eng {

class TextMetrics {
public:
    static constexpr float kGlyphAdvance = 0.5f;  // of the font size
    static constexpr float kLineHeight = 1.2f;    // of the font size

    using WidthFn = std::function<float(std::string_view utf8, float fontSize, bool bold)>;
    using LineHeightFn = std::function<float(float fontSize)>;

    static float Width(std::string_view utf8, float fontSize, bool bold);
    static float LineHeight(float fontSize);
    // Empty functions restore the fixed measures.
    static void Install(WidthFn width, LineHeightFn lineHeight);
    static int CodePoints(std::string_view utf8);
};

}  // namespace eng
