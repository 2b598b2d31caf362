/*
 * Converts between cell text and numbers with from_chars and to_chars, which ignore the locale.
 */
#include "game/tools/gdd/numbers.h"

#include <charconv>
#include <cmath>

namespace Wrenlow::Gdd {

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

bool ReadWhole(std::string_view text, int& out) {
    text = Trim(text);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use: "12.5" yields 12 and leaves ".5", so
    // the end must be compared too. In that case out already holds 12 although the result is
    // false.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ReadDecimal(std::string_view text, float& out) {
    text = Trim(text);
    if (text.empty() || text.front() == '+') return false;
    // from_chars also takes "inf" and "nan"; a balance number is never one.
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != '-' && c != '.' && c != 'e' && c != 'E' && c != '+') return false;
    // Parsing into a local leaves out untouched on failure.
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string DecimalText(float value) {
    // The shortest form of a float fits easily in 32 characters.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace Wrenlow::Gdd
