#pragma once
// The key of a pickup's spot in the scene-wide index: x and z on a millimetre grid, so the
// index compares integers rather than formatted floats. Height is not part of it.
#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace game {

struct DropKey {
    std::int32_t x = 0;
    std::int32_t z = 0;
    auto operator<=>(const DropKey&) const = default;
};

DropKey DropKeyOf(eng::Vec3 dropPos);
// "X_" + x + "_Z_" + z in millimetres, for log lines.
std::string ToString(DropKey key);

}  // namespace game
