#pragma once
// A worker's saved body colour: hex code without "#" ("RRGGBB", "RGB", "RRGGBBAA", "RGBA").
#include <string>

#include "engine/core/math.h"

namespace game {

struct Color_By_Code {
    // Opaque white for a code that is no hex colour.
    static eng::Color GetColor(const std::string& htmlColor);
};

}  // namespace game
