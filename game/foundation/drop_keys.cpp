/*
 * Converts positions to integer grid keys and keys to text.
 */
#include "game/foundation/drop_keys.h"

#include <cmath>

namespace game {

namespace {
constexpr float kGridPerUnit = 1000;
// Rounds to nearest: 1.2346 becomes 1235, where a plain cast would give 1234.
std::int32_t OnGrid(float v) { return static_cast<std::int32_t>(std::lround(v * kGridPerUnit)); }
}  // namespace

DropKey DropKeyOf(eng::Vec3 p) { return {OnGrid(p.x), OnGrid(p.z)}; }

std::string ToString(DropKey key) { return "X_" + std::to_string(key.x) + "_Z_" + std::to_string(key.z); }

}  // namespace game
