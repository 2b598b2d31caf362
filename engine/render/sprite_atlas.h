#pragma once
// Reads a sprite atlas: one PNG and a JSON list of named regions,
//   {"texture":"atlas.png","sprites":[{"name":"tree_full","x":0,"y":0,"w":128,"h":160,
//     "pivotX":0.5,"pivotY":0.1,"ppu":100}, ...]}
// x, y are the region's top-left pixel; pivot and ppu are optional (0.5, 0.5 and 100). The
// texture path is relative to the JSON file.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace eng {

struct AtlasResult {
    std::vector<SpritePtr> sprites;
    std::string error;                  // the atlas as a whole failed (no sprites)
    std::vector<std::string> warnings;  // entries that were skipped or fixed
    bool ok() const { return error.empty(); }
};

class SpriteAtlas {
public:
    static AtlasResult Load(const std::string& jsonPath);
    // The JSON text with its texture already decoded (tests, generated atlases).
    static AtlasResult Parse(std::string_view json, const TexturePtr& texture);
};

}  // namespace eng
