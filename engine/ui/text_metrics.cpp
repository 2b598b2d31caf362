/*
 * Measures text through functions installed once for the whole program, or by fixed fractions of
 * the font size while none are installed.
 */
#include "engine/ui/text_metrics.h"

#include <utility>

namespace eng {

namespace {

// Built on first use, so it can be called during the start-up of other statics.
TextMetrics::WidthFn& InstalledWidth() {
    static TextMetrics::WidthFn fn;
    return fn;
}

TextMetrics::LineHeightFn& InstalledLineHeight() {
    static TextMetrics::LineHeightFn fn;
    return fn;
}

}  // namespace

int TextMetrics::CodePoints(std::string_view utf8) {
    int n = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as 1.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float TextMetrics::Width(std::string_view utf8, float fontSize, bool bold) {
    if (InstalledWidth()) return InstalledWidth()(utf8, fontSize, bold);
    // Four code points at size 20 are 4 * 20 * 0.5 = 40 wide.
    return static_cast<float>(CodePoints(utf8)) * fontSize * kGlyphAdvance;
}

float TextMetrics::LineHeight(float fontSize) {
    if (InstalledLineHeight()) return InstalledLineHeight()(fontSize);
    return fontSize * kLineHeight;
}

void TextMetrics::Install(WidthFn width, LineHeightFn lineHeight) {
    InstalledWidth() = std::move(width);
    InstalledLineHeight() = std::move(lineHeight);
}

}  // namespace eng
