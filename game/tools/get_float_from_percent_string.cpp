/*
 * Drops the percent signs and reads what remains as a decimal; Convert turns a failed TryConvert
 * into a Sync_Error.
 */
#include "game/tools/get_float_from_percent_string.h"

#include <string>

#include "game/tools/gdd/numbers.h"
#include "game/tools/gdd/sync_error.h"

namespace game {

std::optional<float> Get_Float_From_Percent_String::TryConvert(std::string_view text) {
    // Only truly empty text is 0: a lone "%" leaves nothing to parse and is refused.
    if (text.empty()) return 0.f;
    std::string rest;
    for (char c : text)
        if (c != '%') rest += c;
    float v = 0;
    if (!Wrenlow::Gdd::ReadDecimal(rest, v)) return std::nullopt;
    return v;
}

float Get_Float_From_Percent_String::Convert(std::string_view text) {
    auto v = TryConvert(text);
    if (!v) throw Wrenlow::Gdd::Sync_Error("'" + std::string(text) + "' is not a percent (write it like 20% or 20)");
    return *v;
}

}  // namespace game
