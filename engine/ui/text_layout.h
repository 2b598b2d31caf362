#pragma once
// Lays parsed runs out in lines: breaks at spaces when a word would pass maxWidth (a word
// longer than a line gets a line of its own), and at '\n'. Spaces at the end of a wrapped line
// and at the start of the next are dropped. A line is as tall as its largest text.
// Units are the caller's (interface units); y grows downwards from the top of the block.
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

namespace eng {

struct PlacedRun {
    const TextRun* run = nullptr;  // style and icon of the source run
    std::string text;              // this line's part of it
    int line = 0;
    float x = 0, top = 0, width = 0, height = 0;  // its box on the line
    float fontSize = 0;
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    std::vector<float> lineWidths;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

// maxWidth <= 0: no wrapping. Icons are a font size wide and tall.
TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, bool bold, float maxWidth, float lineSpacing = 1);

}  // namespace eng
