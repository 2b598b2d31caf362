#include "game/world/fog_of_war_shade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/entity.h"

namespace game {

eng::Static<eng::Ref<Fog_Of_War_Shade>> Fog_Of_War_Shade::Instance;

void Fog_Of_War_Shade::Setup(float halfWidth, const std::string& sortingLayer) {
    halfWidth_ = halfWidth;
    const int size = std::max(1, static_cast<int>(std::ceil(2 * halfWidth * kPixelsPerUnit)));
    texture_ = std::make_shared<eng::Texture>(size, size, eng::PixelFormat::RGBA8, "fog_shade");
    texture_->Fill(fogColor);
    auto* r = entity().GetComponent<eng::SpriteRenderer>();
    if (!r) r = &entity().AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::FromTexture(texture_, {0.5f, 0.5f}, kPixelsPerUnit, "fog_shade");
    r->sortingLayerName = sortingLayer;
    transform().SetPosition({0, 0, 0});
}

void Fog_Of_War_Shade::Reveal(eng::Vec3 c, float radius) {
    if (!texture_) return;
    const int size = texture_->width();
    const float outer = radius + kEdge;
    auto toPixel = [&](float v) { return static_cast<int>(std::floor((v + halfWidth_) * kPixelsPerUnit)); };
    const int x0 = std::max(0, toPixel(c.x - outer)), x1 = std::min(size - 1, toPixel(c.x + outer));
    // Row 0 is the top of the picture, the largest z.
    const int y0 = std::max(0, size - 1 - toPixel(c.z + outer)), y1 = std::min(size - 1, size - 1 - toPixel(c.z - outer));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float wx = (static_cast<float>(x) + 0.5f) / kPixelsPerUnit - halfWidth_;
            const float wz = halfWidth_ - (static_cast<float>(y) + 0.5f) / kPixelsPerUnit;
            const float d = eng::Vec2(wx - c.x, wz - c.z).Length();
            const float keep = std::clamp((d - radius) / kEdge, 0.0f, 1.0f);
            eng::Color px = texture_->GetPixel(x, y);
            px.a = std::min(px.a, fogColor.a * keep);
            texture_->SetPixel(x, y, px);
        }
    texture_->MarkChanged();
}

float Fog_Of_War_Shade::AlphaAt(eng::Vec3 p) const {
    if (!texture_) return 0;
    const int size = texture_->width();
    const int x = static_cast<int>(std::floor((p.x + halfWidth_) * kPixelsPerUnit));
    const int y = size - 1 - static_cast<int>(std::floor((p.z + halfWidth_) * kPixelsPerUnit));
    return texture_->GetAlpha(x, y);
}

}  // namespace game
