/*
 * Converts between HTML colour text and float channels. Text after a leading '#' is read as hex
 * digits, and other text is looked up in a table of names; both ways build a packed number that
 * FromRgba splits into channels. The output colour is written only once the whole text is
 * accepted, which lets ParseHtmlColor preset its fallback. Writing goes back through Byte, one
 * channel at a time.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace eng {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The names rich text accepts in <color=name>, with their usual web values.
constexpr std::array<NamedColor, 24> kNamedColors{{
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},     {"blue", 0x0000FFFF},   {"brown", 0xA52A2AFF},
    {"clear", 0x00000000},   {"cyan", 0x00FFFFFF},      {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},
    {"gray", 0x808080FF},    {"green", 0x008000FF},     {"grey", 0x808080FF},   {"lightblue", 0xADD8E6FF},
    {"lime", 0x00FF00FF},    {"magenta", 0xFF00FFFF},   {"maroon", 0x800000FF}, {"navy", 0x000080FF},
    {"olive", 0x808000FF},   {"orange", 0xFFA500FF},    {"purple", 0x800080FF}, {"red", 0xFF0000FF},
    {"silver", 0xC0C0C0FF},  {"teal", 0x008080FF},      {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Red sits in the top byte and alpha in the lowest: 0xFFA500FF gives 1, 165/255, 0 and 1.
Color FromRgba(std::uint32_t v) {
    auto ch = [v](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
    return {ch(24), ch(16), ch(8), ch(0)};
}

bool ParseHex(std::string_view hex, Color& out) {
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return false;
    const std::size_t width = shortForm ? 1 : 2;
    const std::size_t channels = hex.size() / width;
    std::uint32_t rgba = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        int value = 255;  // alpha when the text has none
        if (i < channels) {
            int hi = HexDigit(hex[i * width]);
            // In the short form width is 1, so this reads the same character as hi.
            int lo = HexDigit(hex[i * width + width - 1]);
            if (hi < 0 || lo < 0) return false;
            // Times 17 doubles the digit: "8" gives 136, the same as "88" (8 * 16 + 8).
            value = shortForm ? hi * 17 : hi * 16 + lo;
        }
        rgba = (rgba << 8) | static_cast<std::uint32_t>(value);
    }
    out = FromRgba(rgba);
    return true;
}

bool ParseName(std::string_view text, Color& out) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const NamedColor& n : kNamedColors) {
        // The sizes must match first, as the comparison below reads as many characters of the name
        // as the text has.
        if (n.name.size() != text.size()) continue;
        // Only the text is lowered, so a name added to the table must be in lower case to be
        // found.
        if (std::equal(text.begin(), text.end(), n.name.begin(), [&](char a, char b) { return lower(a) == b; })) {
            out = FromRgba(n.rgba);
            return true;
        }
    }
    return false;
}

int Byte(float channel) {
    // NaN would pass through the clamp and has no defined rounding, so it counts as 0. A channel
    // of 0.5 becomes 127.5 and rounds up to 128.
    float c = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    return static_cast<int>(std::lround(c * 255.0f));
}

}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') return ParseHex(text.substr(1), out);
    return ParseName(text, out);
}

Color ParseHtmlColor(std::string_view text) {
    Color c = Color::White();  // left as is on failure
    TryParseHtmlColor(text, c);
    return c;
}

std::string ToHtmlRGB(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
    return buf;
}

std::string ToHtmlRGBA(Color c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    return buf;
}

}  // namespace eng
