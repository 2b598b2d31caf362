#pragma once
// Numbers of sheet cells, always in the C locale (a '.' before the fraction, no group marks),
// whatever the user's locale says. Blanks around the number are allowed, nothing else.
#include <string>
#include <string_view>

namespace Wrenlow::Gdd {

// An optional '-' and digits, within the range of int.
bool ReadWhole(std::string_view text, int& out);
// A finite decimal such as 12, -0.5 or 1e3.
bool ReadDecimal(std::string_view text, float& out);
// The shortest text that ReadDecimal reads back as exactly this value.
std::string DecimalText(float value);
std::string_view Trim(std::string_view text);

}  // namespace Wrenlow::Gdd
