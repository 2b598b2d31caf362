#pragma once
// A region of a texture drawn as one picture. The pivot is the point that sits on the owner's
// position, as a fraction of the region from its bottom-left corner; pixelsPerUnit sets its
// world size (a 128 px wide sprite at 100 px per unit is 1.28 units wide).
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;             // pixels in the texture, top-left origin
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // The whole texture as one sprite.
    static std::shared_ptr<const Sprite> FromTexture(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f},
                                                     float pixelsPerUnit = 100.0f, std::string name = {});

    // Size in world units at scale 1.
    Vec2 worldSize() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        return {rect.width / ppu, rect.height / ppu};
    }
    // Alpha at a point of the region given as 0..1 from its bottom-left corner (nearest pixel).
    float AlphaAt(Vec2 uv) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng
