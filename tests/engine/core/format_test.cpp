/*
 * Checks the text that numbers, durations and templates turn into, mostly through tables of inputs
 * and expected strings compared in a loop. The tests move from plain number text to grouping and
 * clock times, and end with positional templates, whose specifiers expect the same rounding,
 * exponent and grouping results as the direct calls. The expected strings are exact, so a changed
 * rounding rule or exponent threshold shows up in several tables at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/format.h"

using namespace eng;

namespace {

struct FixedCase {
    float v;
    int decimals;
    const char* text;
};

TEST(FormatTest, FixedRoundsHalfAwayFromZeroOnShownDigits) {
    // Rounding works on the shown decimal digits, not the exact binary value: 2.675f is stored
    // slightly below 2.675 yet must give 2.68. Beyond seven significant digits zeros fill in, so
    // 123456789.0f ends in 800. A result that rounds to zero loses its minus sign, as -0.4f does.
    const FixedCase cases[] = {
        {0.5f, 0, "1"},       {1.5f, 0, "2"},       {2.5f, 0, "3"},        {-2.5f, 0, "-3"},
        {-0.4f, 0, "0"},      {0.04f, 1, "0.0"},    {0.05f, 1, "0.1"},     {1.25f, 1, "1.3"},
        {-1.25f, 1, "-1.3"},  {2.675f, 2, "2.68"},  {99.96f, 1, "100.0"},  {123.0f, 0, "123"},
        {7.0f, 1, "7.0"},     {1e7f, 0, "10000000"}, {123456789.0f, 0, "123456800"}, {0.004f, 1, "0.0"},
    };
    for (const FixedCase& c : cases) EXPECT_EQ(FormatFixed(c.v, c.decimals), c.text) << c.v << " f" << c.decimals;
    EXPECT_EQ(FormatFixed(2.5, 0), "3");
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(FormatFixed(std::nanf(""), 1), "NaN");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<float>::infinity(), 0), "-Infinity");
}

TEST(FormatTest, GeneralFloatTextHasSevenSignificantDigits) {
    // A float keeps seven significant digits, so 12345678 rounds to 1.234568 and takes an
    // exponent, while 1234567 still fits and stays plain. On the small side 0.0001 is plain and
    // 0.00001 switches to an exponent.
    const std::pair<float, const char*> cases[] = {
        {1.5f, "1.5"},          {0.1f, "0.1"},           {1e7f, "1E+07"},          {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"},   {1.5e-6f, "1.5E-06"},
        {-3.25f, "-3.25"},      {0.0f, "0"},             {-0.0f, "0"},             {100.0f, "100"},
        {1.0f / 3, "0.3333333"}, {2.0f / 3, "0.6666667"}, {3.4028235e38f, "3.402823E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (auto [v, text] : cases) EXPECT_EQ(FormatGeneral(v), text) << v;
    // Doubles get fifteen digits instead of seven: 123456789012345 just fits, and 1e15, with
    // sixteen, takes an exponent.
    EXPECT_EQ(FormatGeneral(0.1), "0.1");
    EXPECT_EQ(FormatGeneral(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(FormatGeneral(1e15), "1E+15");
    EXPECT_EQ(FormatGeneral(123456789012345.0), "123456789012345");
}

TEST(FormatTest, ThousandsSeparators) {
    // The lowest int64 has no positive counterpart in its own type, so simply negating it before
    // grouping would overflow.
    const std::pair<std::int64_t, const char*> ints[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234567, "-1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (auto [v, text] : ints) EXPECT_EQ(FormatThousands(v), text);
    EXPECT_EQ(FormatThousands(1234.5f, 0), "1,235");
    EXPECT_EQ(FormatThousands(1234.56f, 1), "1,234.6");
    // Rounding has to come before grouping: -999.5 becomes -1000, which gains a digit and so needs
    // a comma.
    EXPECT_EQ(FormatThousands(-999.5f, 0), "-1,000");
    EXPECT_EQ(FormatThousands(0.4f, 0), "0");
    EXPECT_EQ(FormatThousands(1234567.891, 2), "1,234,567.89");
}

TEST(FormatTest, Durations) {
    // Negative and NaN inputs give zero. 59.9996 carries into the next minute, while 59.4 stays at
    // 59 seconds. 90000 seconds are 25 hours, or 1 hour once the full day is taken off.
    const std::tuple<double, const char*, const char*> cases[] = {
        // seconds, every hour counted, hours within the day
        {0, "00:00:00", "00:00:00"},          {59.4, "00:00:59", "00:00:59"},
        {59.9996, "00:01:00", "00:01:00"},    {3909, "01:05:09", "01:05:09"},
        {86399, "23:59:59", "23:59:59"},      {90000, "25:00:00", "01:00:00"},
        {360000, "100:00:00", "04:00:00"},    {-5, "00:00:00", "00:00:00"},
        {std::nan(""), "00:00:00", "00:00:00"},
    };
    for (auto [s, total, day] : cases) {
        EXPECT_EQ(FormatDuration(s), total) << s;
        EXPECT_EQ(FormatDurationWithinDay(s), day) << s;
    }
    // 90061.5 is 86400 + 3600 + 60 + 1.5, so each part is 1 and the half second is dropped; the
    // total is 24 + 1 hours.
    const DurationParts p = SplitDuration(90061.5);
    EXPECT_EQ(p.days, 1);
    EXPECT_EQ(p.hours, 1);
    EXPECT_EQ(p.minutes, 1);
    EXPECT_EQ(p.seconds, 1);
    EXPECT_EQ(p.totalHours(), 25);
    // A huge duration is capped rather than overflowing.
    EXPECT_FALSE(FormatDuration(1e300).empty());
}

TEST(FormatTest, PositionalArguments) {
    const std::string s = "text";
    // A placeholder that cannot be parsed, or whose index has no argument, stays in the text as
    // written. Doubled braces give one literal brace. An unknown specifier falls back to the
    // general text, and a numeric one leaves a string alone. A positive width pads on the left, a
    // negative one on the right. In the {11}{0} row, argument 11 followed by argument 0 reads 110.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{0} of {1}", 3, 10), "3 of 10"},
        {Format("{1}{0}", "a", s), "texta"},
        {Format("{0} and {0}", 1.5f), "1.5 and 1.5"},
        {Format("{0}|{1}|{2}|{3}", true, 'x', 0.1, 1e7f), "True|x|0.1|1E+07"},
        {Format("{2} stays", 1), "{2} stays"},
        {Format("no args {0}"), "no args {0}"},
        {Format("{0", 1), "{0"},
        {Format("{x} {-1} {}", 1), "{x} {-1} {}"},
        {Format("{{0}} {0} }", 5), "{0} 5 }"},
        {Format("{0:f1}", 2.25f), "2.3"},
        {Format("{0:F}", 1.0f), "1.00"},
        {Format("{0:00}:{1:00}", 3, 17), "03:17"},
        {Format("{0:00}", 2.5f), "03"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:n1}", 1234.25), "1,234.3"},
        {Format("{0:0.0}", 2.25f), "2.3"},
        {Format("{0:#,0}", 1234.5f), "1,235"},
        {Format("{0:0.##}|{1:0.##}", 2.5f, 2.0f), "2.5|2"},
        {Format("{0:D3}|{1:D3}", 7, -7), "007|-007"},
        {Format("{0:Q}|{1:f1}", 1.5f, "abc"), "1.5|abc"},
        {Format("[{0,5}|{1,-4}]", 42, "ab"), "[   42|ab  ]"},
        {Format("{0,x}", 42), "{0,x}"},
        {Format("{11}{0}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), "110"},
        {Format("<color=#FDA11C>{1}</color> {0}", "Listen", 3u), "<color=#FDA11C>3</color> Listen"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

}  // namespace
