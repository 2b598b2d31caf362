#pragma once
// The rich-text subset the game writes into its texts, parsed into runs of one style:
//   <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>  ... </color>
//     names: black, blue, green, orange, purple, red, white, yellow
//   <size=65%> (of the text's font size), <size=40> (interface units)  ... </size>
//   <b> ... </b>
//   <sprite=N> (icon N of the text's icon list), <sprite name=NAME> (icon by its sprite name)
// Tags nest; a tag left open runs to the end of the text; a closing tag with nothing open is
// dropped. Anything else between angle brackets (an unknown tag, a malformed value, a lone
// '<') stays as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct TextSize {
    bool relative = true;  // value is a factor of the font size; else interface units
    float value = 1;
    float Resolve(float fontSize) const { return relative ? fontSize * value : value; }
    bool operator==(const TextSize&) const = default;
};

struct TextRun {
    std::string text;            // empty for an icon
    std::optional<Color> color;  // none: the text's own colour
    TextSize size;
    bool bold = false;
    bool isIcon = false;
    int iconIndex = -1;          // <sprite=N>
    std::string iconName;        // <sprite name=NAME>
};

std::vector<TextRun> ParseRichText(std::string_view text);
// The characters without any tag (icons dropped).
std::string StripRichText(std::string_view text);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or one of the names above.
std::optional<Color> ParseColor(std::string_view value);

}  // namespace eng
