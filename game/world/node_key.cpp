#include "game/world/node_key.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

// key = head + middle + tail + x + "_" + y + "_" + z, in the room key already holds: a start builds
// a key for every node, and the layout's check one more.
void WriteKey(std::string& key, std::string_view head, std::string_view middle, std::string_view tail, eng::Vec3 p) {
    char suffix[3 * 12];  // three ints of at most 11 characters, and two separators
    char* end = suffix;
    for (const float v : {p.x, p.y, p.z}) {
        if (end != suffix) *end++ = '_';
        end = std::to_chars(end, suffix + sizeof suffix, TruncatedCoordinate(v)).ptr;
    }
    key.clear();
    key.reserve(head.size() + middle.size() + tail.size() + static_cast<std::size_t>(end - suffix));
    key.append(head).append(middle).append(tail).append(suffix, end);
}

std::string KeyAt(std::string_view head, eng::Vec3 p) {
    std::string key;
    WriteKey(key, head, "", "", p);
    return key;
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
    std::string key;
    WriteNodeKey(key, workerType, invisibleBuilt, position);
    return key;
}

void WriteNodeKey(std::string& key, std::string_view workerType, bool invisibleBuilt, eng::Vec3 position) {
    WriteKey(key, "RES_", workerType, invisibleBuilt ? "_B_" : "_", position);
}

std::string FarmKey(eng::Vec3 position) { return KeyAt("G_RES_", position); }

std::string FogTileKey(eng::Vec3 position) { return KeyAt("FOW_", position); }

}  // namespace game
