#include "game/world/node_key.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

std::string PositionSuffix(eng::Vec3 p) {
    return std::to_string(TruncatedCoordinate(p.x)) + "_" + std::to_string(TruncatedCoordinate(p.y)) + "_" +
           std::to_string(TruncatedCoordinate(p.z));
}

}  // namespace

int TruncatedCoordinate(float v) {
    // Out-of-range values would be undefined behaviour in the cast; clamp them instead.
    if (!std::isfinite(v)) return 0;
    constexpr float kMax = 2147483520.0f;  // largest float below 2^31
    if (v >= kMax) return std::numeric_limits<int>::max();
    if (v <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::string NodeKey(std::string_view workerType, bool invisibleBuilt, eng::Vec3 position) {
    std::string key = "RES_";
    key += workerType;
    if (invisibleBuilt) key += "_B";
    return key + "_" + PositionSuffix(position);
}

std::string FarmKey(eng::Vec3 position) { return "G_RES_" + PositionSuffix(position); }

std::string FogTileKey(eng::Vec3 position) { return "FOW_" + PositionSuffix(position); }

}  // namespace game
