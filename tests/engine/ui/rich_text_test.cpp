/*
 * Checks how marked-up text is split into styled runs, what happens to markup that is not
 * understood, and how colours are read. Describe turns a run into a short string and Parse does so
 * for a whole text, so the tables can list expected runs in readable form. A wrong split, style or
 * order then shows as a plain difference between two lists of strings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

using namespace eng;

namespace {

// A run written compactly: its text (or "[icon N]" / "[icon name]") and its style.
std::string Describe(const TextRun& r) {
    // An index of zero or more wins over the name; a negative index marks an icon that was given
    // by name.
    std::string s = r.isIcon ? (r.iconIndex >= 0 ? "[icon " + std::to_string(r.iconIndex) + "]" : "[icon " + r.iconName + "]")
                             : "'" + r.text + "'";
    if (r.color) {
        char buf[32];
        // Adding 0.5 before the cast rounds to the nearest step, so a channel stored as a float
        // prints the hex value it was written with.
        std::snprintf(buf, sizeof buf, " #%02X%02X%02X", static_cast<int>(r.color->r * 255 + 0.5f),
                      static_cast<int>(r.color->g * 255 + 0.5f), static_cast<int>(r.color->b * 255 + 0.5f));
        s += buf;
        // The mark tells only that the colour is not opaque; the exact alpha is not printed.
        if (r.color->a < 1) s += "~";
    }
    // Relative sizes print as a percentage and absolute ones with a u, so 65% and 40 units cannot
    // be confused. A default size prints nothing.
    if (!(r.size == TextSize{})) s += r.size.relative ? " " + std::to_string(static_cast<int>(r.size.value * 100 + 0.5f)) + "%"
                                                      : " " + std::to_string(static_cast<int>(r.size.value)) + "u";
    // Colour, size and bold are appended in this fixed order, whatever the order of the tags in
    // the text.
    if (r.bold) s += " b";
    return s;
}

std::vector<std::string> Parse(const std::string& text) {
    std::vector<std::string> out;
    for (const TextRun& r : ParseRichText(text)) out.push_back(Describe(r));
    return out;
}

struct Case {
    const char* input;
    std::vector<std::string> runs;
};

// Closing a tag ends that style alone, even when tags cross: in <b>x<size=40>y</b>z the z loses
// bold but keeps size 40. Three-digit colours double each digit, so #00F prints as #0000FF.
TEST(RichTextTest, ParsesTheTagsTheGameWrites) {
    const Case cases[] = {
        {"plain", {"'plain'"}},
        {"Build a <color=#FDA11C>Farm</color> to Farm more <color=#646349>Food</color>",
         {"'Build a '", "'Farm' #FDA11C", "' to Farm more '", "'Food' #646349"}},
        {"12<size=65%>m</size> <size=75%>30</size><size=65%>s</size>",
         {"'12'", "'m' 65%", "' '", "'30' 75%", "'s' 65%"}},
        // Unclosed tags run to the end: the worker count's capacity suffix.
        {"4<size=65%><color=#D8AD83>/10", {"'4'", "'/10' #D8AD83 65%"}},
        // Nesting: the inner colour ends first, the outer one comes back.
        {"<color=red>a<color=#00F>b</color>c</color>d", {"'a' #FF0000", "'b' #0000FF", "'c' #FF0000", "'d'"}},
        {"<b>x<size=40>y</b>z", {"'x' b", "'y' 40u b", "'z' 40u"}},
        {"<color=yellow>Start loading scene: </color>", {"'Start loading scene: ' #FFFF00"}},
        {"<color=#fb8a22> + 5%</color>", {"' + 5%' #FB8A22"}},
        {"<color=#FF000080>half</color>", {"'half' #FF0000~"}},
        {"<sprite=3>120", {"[icon 3]", "'120'"}},
        {"x<sprite name=\"coin\"> <sprite name=gem>", {"'x'", "[icon coin]", "' '", "[icon gem]"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.input), c.runs) << c.input;
}

// A tag with an unknown name or a bad value stays in the text and joins its neighbours in one run.
// A stray < does not hide a real tag after it, as in "1 <2 <b>3</b>". Known closing tags with
// nothing to close vanish, and empty input gives no runs.
TEST(RichTextTest, LeavesWhatItDoesNotKnowAsText) {
    const Case cases[] = {
        {"<i>x</i>", {"'<i>x</i>'"}},
        {"a < b > c", {"'a < b > c'"}},
        {"<color=#GG0000>x</color>", {"'<color=#GG0000>x'"}},  // the stray closing tag is dropped
        {"<color=#12345>x", {"'<color=#12345>x'"}},
        {"<color>x", {"'<color>x'"}},
        {"<size=abc>x", {"'<size=abc>x'"}},
        {"<sprite=1.5>", {"'<sprite=1.5>'"}},
        {"<b", {"'<b'"}},
        {"1 <2 <b>3</b>", {"'1 <2 '", "'3' b"}},
        {"</color></size></b>x", {"'x'"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.input), c.runs) << c.input;
}

TEST(RichTextTest, StripKeepsOnlyTheCharacters) {
    // The icon leaves nothing behind, while the space after it is kept.
    EXPECT_EQ(StripRichText("<sprite=0> 1<size=65%>2</size><color=red>3"), " 123");
    EXPECT_EQ(StripRichText("<u>x</u>"), "<u>x</u>");
}

TEST(RichTextTest, ColorForms) {
    EXPECT_EQ(ParseColor("#FFF"), Color(1, 1, 1, 1));
    // The fourth digit is alpha and is doubled like the others, so 8 becomes 0x88.
    EXPECT_EQ(ParseColor("#0F08").value().a, 0x88 / 255.0f);
    EXPECT_EQ(ParseColor("white"), Color::White());
    // A hex colour needs its #, a lone # is no colour, and names must be in lower case.
    EXPECT_FALSE(ParseColor("FFFFFF"));
    EXPECT_FALSE(ParseColor("#"));
    EXPECT_FALSE(ParseColor("White"));
}

}  // namespace
