#include "game/foundation/color_by_code.h"

namespace game {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

eng::Color Color_By_Code::GetColor(const std::string& code) {
    const std::size_t n = code.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return eng::Color::White();
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < channels; ++i) {
        int hi = Hex(code[shortForm ? i : 2 * i]);
        int lo = Hex(code[shortForm ? i : 2 * i + 1]);
        if (hi < 0 || lo < 0) return eng::Color::White();
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace game
