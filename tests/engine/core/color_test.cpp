/*
 * Checks colour text in both directions: hex forms and names are parsed, malformed text is
 * refused, and colours are written back as upper-case hex. Parsing inputs go through both
 * TryParseHtmlColor, which reports success and fills its argument, and ParseHtmlColor, which
 * returns a colour even on failure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/color.h"

using eng::Color;

namespace {

void ExpectColor(Color got, Color want, const char* text) {
    EXPECT_NEAR(got.r, want.r, 1e-6f) << text;
    EXPECT_NEAR(got.g, want.g, 1e-6f) << text;
    EXPECT_NEAR(got.b, want.b, 1e-6f) << text;
    EXPECT_NEAR(got.a, want.a, 1e-6f) << text;
}

// Short forms double each digit, so the 8 in #F008 means alpha 0x88. Names ignore case.
TEST(ColorTest, ParsesHexFormsAndNames) {
    const std::pair<const char*, Color> cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#f00", {1, 0, 0, 1}},
        {"#F008", {1, 0, 0, 0x88 / 255.0f}},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#fb8a22", {0xfb / 255.0f, 0x8a / 255.0f, 0x22 / 255.0f, 1}},
        {"red", {1, 0, 0, 1}},
        {"RED", {1, 0, 0, 1}},
        {"green", {0, 128 / 255.0f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"Magenta", {1, 0, 1, 1}},
        {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"clear", {0, 0, 0, 0}},
    };
    for (auto [text, want] : cases) {
        // No case expects 0.3, so a parse that claims success without writing is caught.
        Color got(0.3f, 0.3f, 0.3f, 0.3f);
        EXPECT_TRUE(eng::TryParseHtmlColor(text, got)) << text;
        ExpectColor(got, want, text);
        ExpectColor(eng::ParseHtmlColor(text), want, text);
    }
}

TEST(ColorTest, FailureGivesOpaqueWhite) {
    // Hex needs 3, 4, 6 or 8 digits after the #, and surrounding spaces are not trimmed.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#GG0000", "redd", "FF0000", " red", "#ff0000 "}) {
        Color kept(0.3f, 0.3f, 0.3f, 0.3f);
        EXPECT_FALSE(eng::TryParseHtmlColor(text, kept)) << text;
        EXPECT_EQ(kept, Color(0.3f, 0.3f, 0.3f, 0.3f)) << text;  // left alone
        EXPECT_EQ(eng::ParseHtmlColor(text), Color::White()) << text;
    }
}

// 0.5 * 255 = 127.5 rounds up to 128, hex 80. Out of range, 2 gives FF and -1 gives 00, as does
// NaN.
TEST(ColorTest, HexTextRoundTripsAndClampsChannels) {
    EXPECT_EQ(eng::ToHtmlRGBA(eng::ParseHtmlColor("#12ABef7F")), "12ABEF7F");
    EXPECT_EQ(eng::ToHtmlRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(eng::ToHtmlRGBA(Color::Clear()), "00000000");
    EXPECT_EQ(eng::ToHtmlRGB(Color(2, -1, std::nanf(""))), "FF0000");
}

}  // namespace
