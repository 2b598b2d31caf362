#pragma once
// Number and time texts as the game shows them. Fixed and grouped formats round half away from
// zero on the number's shown digits (7 significant digits for a float, 15 for a double), so
// 0.5f reads "1" and 2.675f with one more decimal reads "2.68"; a result of zero has no sign.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

// "f0", "f1", ...: fixed decimals.
std::string FormatFixed(float v, int decimals);
std::string FormatFixed(double v, int decimals);
// The general text of a number: up to 7 (float) or 15 (double) significant digits, trailing
// zeros dropped, exponent form outside 1E-05..1E+07: "1.5", "0.1", "1234567", "1E+07", "1E-05".
std::string FormatGeneral(float v);
std::string FormatGeneral(double v);
// "N0", "N1", ...: thousands separators: "1,234,567", "-1,234.5".
std::string FormatThousands(std::int64_t v);
std::string FormatThousands(float v, int decimals);
std::string FormatThousands(double v, int decimals);

// A duration split into whole days, hours, minutes and seconds (seconds rounded to the
// millisecond, then cut; negative and NaN read as 0).
struct DurationParts {
    std::int64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    std::int64_t totalHours() const { return days * 24 + hours; }
};
DurationParts SplitDuration(double seconds);
// "hh:mm:ss" with every hour counted (27 h reads "27:00:00").
std::string FormatDuration(double seconds);
// "hh:mm:ss" of the hours within the day, as a time span shows them (25 h reads "01:00:00").
std::string FormatDurationWithinDay(double seconds);

// One argument of Format(): a text, a whole number, a float, a double or a bool.
class FormatArg {
public:
    enum class Kind { Text, Char, Int, Float, Double, Bool };
    FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}
    FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}
    FormatArg(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}
    FormatArg(char c) : kind_(Kind::Char), int_(c) {}
    FormatArg(bool b) : kind_(Kind::Bool), int_(b) {}
    FormatArg(float f) : kind_(Kind::Float), double_(f) {}
    FormatArg(double d) : kind_(Kind::Double), double_(d) {}
    template <class T, class = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                                 !std::is_same_v<T, char>>>
    FormatArg(T v) : kind_(Kind::Int), int_(static_cast<std::int64_t>(v)) {}

    // The argument's text under a format spec ("", "f1", "N0", "D2", "00", "0.0", "#,0", ...);
    // a spec that does not fit the argument gives its plain text.
    std::string Render(std::string_view spec) const;

private:
    Kind kind_;
    std::int64_t int_ = 0;
    double double_ = 0;
    std::string_view text_;
};

// Positional format: "{0} of {1}", "{0:f1}", "{0:00}", "{0,5}" (right aligned in 5), "{{" and
// "}}" for braces. A placeholder without a matching argument is left in the text as it stands.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

}  // namespace eng
