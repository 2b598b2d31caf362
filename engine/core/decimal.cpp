/*
 * Keeps a number as a sign, a string of digits and a power of ten, so that rounding and layout
 * work on text. Of and OfInt fill it, RoundToDecimals shortens it, and the part methods read it
 * out, giving '0' for places outside the digits. Digits and exponent must change together, or
 * every digit shifts its place.
 */
#include "engine/core/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

Decimal Decimal::Of(double v, int significant) {
    significant = std::clamp(significant, 1, 17);
    char buf[40];
    // The e form puts one digit before the point, so the precision is one less than the digits
    // wanted.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);  // "-1.234560e+07"
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits.clear();
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    if (d.IsZero()) {
        d.negative = false;
        d.exponent = 0;
    }
    return d;
}

Decimal Decimal::OfInt(std::int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negated as unsigned, because the lowest int64 has no positive counterpart.
    const std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    d.digits = std::to_string(magnitude);
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    return d;
}

bool Decimal::IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

void Decimal::RoundToDecimals(int decimals) {
    // Digit i stands for 10^(exponent - i); keep those down to 10^-decimals.
    const int keep = exponent + decimals + 1;
    if (keep >= static_cast<int>(digits.size())) return;
    // The first dropped place is then a leading zero, which cannot round up: 0.004 to one decimal
    // has keep -1.
    if (keep < 0) {
        *this = Decimal{};
        return;
    }
    // The first dropped digit alone decides. With keep 0 the carry below makes the digit: 0.06 to
    // one decimal empties the digits, then inserts '1' and gives 0.1.
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All kept digits were 9: 9.96 to one decimal goes from "99" to "100" with exponent 1,
            // which is 10.0.
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    if (digits.empty() || IsZero()) *this = Decimal{};
}

std::string Decimal::IntegerPart(bool grouped) const {
    if (exponent < 0) return "0";
    std::string whole;
    for (int place = exponent; place >= 0; --place) {
        const int i = exponent - place;
        whole.push_back(i < static_cast<int>(digits.size()) ? digits[i] : '0');
        if (grouped && place > 0 && place % 3 == 0) whole.push_back(',');
    }
    return whole;
}

std::string Decimal::FractionPart(int decimals) const {
    std::string frac;
    for (int place = -1; place >= -decimals; --place) {
        // Negative for the zeros between the point and the first digit: 0.05 has exponent -2, so
        // the first decimal gives i = -1.
        const int i = exponent - place;
        frac.push_back(i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0');
    }
    return frac;
}

std::string Decimal::General(int precision) const {
    std::string sig = digits;
    while (sig.size() > 1 && sig.back() == '0') sig.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= precision) {
        out += sig.substr(0, 1);
        if (sig.size() > 1) out.append(".").append(sig.substr(1));
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    // For 0.0015 the digits "15" and exponent -3 give 2 + 3 - 1 = 4 decimals.
    const int fracDigits = std::max(0, static_cast<int>(sig.size()) - exponent - 1);
    Decimal trimmed = *this;
    trimmed.digits = sig;
    out += trimmed.IntegerPart(false);
    if (fracDigits > 0) out.append(".").append(trimmed.FractionPart(fracDigits));
    return out;
}

std::string FixedText(Decimal d, int decimals, bool grouped) {
    decimals = std::clamp(decimals, 0, 30);
    d.RoundToDecimals(decimals);
    std::string out = d.negative ? "-" : "";
    out += d.IntegerPart(grouped);
    if (decimals > 0) out.append(".").append(d.FractionPart(decimals));
    return out;
}

std::string FixedText(double v, int significant, int decimals, bool grouped) {
    if (std::string text = NonFiniteText(v); !text.empty()) return text;
    // Rounds twice, first to the significant digits: 2.675 is stored slightly lower, but at 15
    // digits it reads 2.67500000000000 and gives 2.68 at two decimals; at 17 it gives 2.67.
    return FixedText(Decimal::Of(v, significant), decimals, grouped);
}

std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return {};
}

}  // namespace eng
