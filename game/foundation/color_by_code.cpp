#include "game/foundation/color_by_code.h"

#include "engine/core/color.h"

namespace game {

eng::Color Color_By_Code::GetColor(const std::string& code) {
    // Codes are stored without '#'; names are not codes.
    if (code.empty() || code[0] == '#') return eng::Color::White();
    return eng::ParseHtmlColor("#" + code);
}

}  // namespace game
