#pragma once
// The shown decimal digits of a number, as the number formats round and lay them out.
#include <cstdint>
#include <string>

namespace eng {

struct Decimal {
    bool negative = false;
    std::string digits = "0";  // significant digits, the first one nonzero unless the value is 0
    int exponent = 0;          // the value is d0.d1d2... times 10^exponent

    // The value correctly rounded to this many significant digits; v must be finite.
    static Decimal Of(double v, int significant);
    static Decimal OfInt(std::int64_t v);

    bool IsZero() const;
    // Rounds half away from zero to this many decimals; a zero result loses its sign.
    void RoundToDecimals(int decimals);
    // Whole part ("0" when below one), with "," between thousands when grouped.
    std::string IntegerPart(bool grouped) const;
    // Exactly this many decimals after the point, from the digits as they stand.
    std::string FractionPart(int decimals) const;
    // General text: trailing zeros dropped, exponent form ("1.5E+07") when the exponent is
    // below -4 or at least precision.
    std::string General(int precision) const;
};

// v rounded half away from zero to decimals (0..30) at this many significant digits, with
// thousands separators when grouped; "NaN" / "Infinity" / "-Infinity" when not finite.
std::string FixedText(double v, int significant, int decimals, bool grouped);
std::string FixedText(Decimal d, int decimals, bool grouped);

// "NaN", "Infinity" or "-Infinity" for a number that is not finite, else empty.
std::string NonFiniteText(double v);

}  // namespace eng
