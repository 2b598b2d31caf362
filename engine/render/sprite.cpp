#include "engine/render/sprite.h"

#include <cmath>

namespace eng {

SpritePtr Sprite::FromTexture(TexturePtr texture, Vec2 pivot, float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                      : Rect();
    s->texture = std::move(texture);
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

float Sprite::AlphaAt(Vec2 uv) const {
    if (uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1) return 0.0f;
    if (!texture) return 1.0f;  // a sprite without an image covers its whole rect
    // Kept inside the region so that neighbours in an atlas never bleed in.
    int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    int px = Clamp(static_cast<int>(std::floor(rect.x + uv.x * rect.width)), x0, x0 + static_cast<int>(rect.width) - 1);
    int py = Clamp(static_cast<int>(std::floor(rect.y + (1.0f - uv.y) * rect.height)), y0,
                   y0 + static_cast<int>(rect.height) - 1);
    return texture->GetAlpha(px, py);
}

}  // namespace eng
