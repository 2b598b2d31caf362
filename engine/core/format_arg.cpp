// FormatArg rendering and the positional pattern of Format().
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/decimal.h"
#include "engine/core/format.h"

namespace eng {
namespace {

// "00", "0.0", "#,##0.##": digits shown at least (0) or when needed (#), ',' groups thousands.
struct CustomSpec {
    int minInteger = 0, minFraction = 0, maxFraction = 0;
    bool grouped = false;
};

// Returns false for any character outside the set, which is how "N0" or "F1" falls through to the
// standard letters. out may be partly filled on failure, so it counts only when the result is
// true. "#,##0.##" gives minInteger 1, grouped, minFraction 0 and maxFraction 2.
bool ParseCustom(std::string_view spec, CustomSpec& out) {
    if (spec.empty() || spec.find_first_not_of("0#,.") != std::string_view::npos) return false;
    const std::size_t point = spec.find('.');
    // Without a point, the count is npos and the view takes the entire spec.
    const std::string_view whole = spec.substr(0, point);
    out.minInteger = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    out.grouped = whole.find(',') != std::string_view::npos;
    if (point != std::string_view::npos) {
        const std::string_view frac = spec.substr(point + 1);
        if (frac.find_first_of(",.") != std::string_view::npos) return false;
        out.minFraction = static_cast<int>(std::count(frac.begin(), frac.end(), '0'));
        out.maxFraction = static_cast<int>(frac.size());
    }
    return true;
}

// Takes the number by value because rounding changes it. Rounding comes before the split, so a
// carry out of the fraction reaches the integer digits. 1234.5 under "#,##0.##" reads "1,234.5".
std::string RenderCustom(Decimal d, const CustomSpec& spec) {
    d.RoundToDecimals(spec.maxFraction);
    std::string whole = d.IntegerPart(spec.grouped);
    // With no '0' before the point, a lone zero is dropped: 0.5 under "#.0" reads ".5".
    if (whole == "0" && spec.minInteger == 0) whole.clear();
    // Padding happens before the sign is added, so -5 under "00" reads "-05".
    if (static_cast<int>(whole.size()) < spec.minInteger) whole.insert(0, spec.minInteger - whole.size(), '0');
    std::string frac = d.FractionPart(spec.maxFraction);
    while (static_cast<int>(frac.size()) > spec.minFraction && frac.back() == '0') frac.pop_back();
    std::string out = d.negative ? "-" : "";
    out += whole;
    if (!frac.empty()) out.append(".").append(frac);
    return out;
}

// The count after a standard letter ("F1" -> 1), fallback when there is none, -1 when bad.
int SpecCount(std::string_view spec, int fallback) {
    if (spec.size() == 1) return fallback;
    // At most two digits may follow the letter, which keeps the count within 99; a longer spec
    // makes Render fall back to plain text.
    if (spec.size() > 3) return -1;
    int n = 0;
    for (char c : spec.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// What stands between the braces: index[,width][:spec]; a negative width aligns left.
struct Placeholder {
    std::size_t index = 0;
    int width = 0;
    // A view into the pattern, valid only while the pattern's text lives.
    std::string_view spec;
};

// The sign does not count towards maxDigits, and that limit keeps n far from overflow. out is
// written only on success; an empty text or a lone "-" fails.
bool ParseInt(std::string_view text, int maxDigits, int& out) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || static_cast<int>(text.size()) > maxDigits) return false;
    int n = 0;
    for (char d : text) {
        if (!std::isdigit(static_cast<unsigned char>(d))) return false;
        n = n * 10 + (d - '0');
    }
    out = negative ? -n : n;
    return true;
}

// The colon is looked for first, so a comma inside the spec is not taken for a width: "0,5:#,0"
// gives index 0, width 5 and spec "#,0".
bool ParsePlaceholder(std::string_view body, Placeholder& out) {
    const std::size_t colon = body.find(':');
    if (colon != std::string_view::npos) out.spec = body.substr(colon + 1);
    const std::string_view head = body.substr(0, colon);
    const std::size_t comma = head.find(',');
    int index = 0;
    const std::string_view indexText = head.substr(0, comma);
    // ParseInt accepts a minus for the width's sake, so it is refused here; a negative index would
    // become a huge size_t.
    if (indexText.starts_with('-') || !ParseInt(indexText, 4, index)) return false;
    out.index = static_cast<std::size_t>(index);
    return comma == std::string_view::npos || ParseInt(head.substr(comma + 1), 3, out.width);
}

}  // namespace

// Texts, characters and bools ignore the spec. Numbers try the custom pattern first, then the
// standard letters F, N and D in either case, and end at the plain text.
std::string FormatArg::Render(std::string_view spec) const {
    switch (kind_) {
        case Kind::Text: return std::string(text_);
        case Kind::Char: return std::string(1, static_cast<char>(int_));
        case Kind::Bool: return int_ ? "True" : "False";
        default: break;
    }
    const bool isInt = kind_ == Kind::Int;
    // A float is stored widened to double; seven digits hide the noise this exposes, so 0.1f is
    // not shown as 0.100000001490116.
    const int significant = kind_ == Kind::Float ? 7 : 15;
    const std::string plain = isInt ? std::to_string(int_) : kind_ == Kind::Float
                                                                 ? FormatGeneral(static_cast<float>(double_))
                                                                 : FormatGeneral(double_);
    // Non-finite values leave here, before a Decimal is made from them.
    if (spec.empty() || (!isInt && !std::isfinite(double_))) return plain;
    const Decimal number = isInt ? Decimal::OfInt(int_) : Decimal::Of(double_, significant);
    if (CustomSpec custom; ParseCustom(spec, custom)) return RenderCustom(number, custom);
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    // A bare "D" asks for no padding, while a bare "F" or "N" means two decimals, so 1.5 under "F"
    // reads "1.50".
    const int count = SpecCount(spec, letter == 'D' ? 0 : 2);
    if (count < 0) return plain;
    if (letter == 'F') return FixedText(number, count, false);
    if (letter == 'N') return FixedText(number, count, true);
    // Only whole numbers take D; a float or double falls through to its plain text. Zeros go in
    // before the sign, so -5 under "D3" reads "-005".
    if (letter == 'D' && isInt) {
        std::string digits = number.digits;
        if (static_cast<int>(digits.size()) < count) digits.insert(0, count - digits.size(), '0');
        return (number.negative ? "-" : "") + digits;
    }
    return plain;
}

// Makes one pass from left to right. Rendered arguments go straight to the output and are not
// scanned again, so braces inside an argument's text stay literal.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" reads "{0}" and takes no argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);  // "{{" or "}}"
            ++i;
            continue;
        }
        // A '{' with no '}' after it, or a single '}', is copied as ordinary text.
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(c);
            continue;
        }
        Placeholder p;
        if (ParsePlaceholder(pattern.substr(i + 1, close - i - 1), p) && p.index < args.size()) {
            std::string text = args[p.index].Render(p.spec);
            // The width is a minimum, so longer text is not cut. "ab" gets three spaces in front
            // for width 5 and three behind for -5.
            const std::size_t pad = static_cast<std::size_t>(std::abs(p.width));
            if (text.size() < pad) text.insert(p.width > 0 ? 0 : text.size(), pad - text.size(), ' ');
            out += text;
        } else {
            out.append(pattern.substr(i, close - i + 1));  // left as it stands
        }
        // Stops on the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

}  // namespace eng
