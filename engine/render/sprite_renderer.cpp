#include "engine/render/sprite_renderer.h"

#include "engine/render/render_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

SpritePlacement SpriteRenderer::placement() const {
    return SpritePlacement::Of(sprite.get(), transform(), flipX, flipY);
}

float SpriteRenderer::CoverageAt(Vec2 viewPoint) const {
    if (!sprite) return 0.0f;
    return sprite->AlphaAt(placement().UV(viewPoint)) * color.a;
}

void SpriteRenderer::OnCreate() { serial_ = world().Service<RenderService>().Add(*this); }

void SpriteRenderer::OnDestroy() {
    if (auto* s = world().FindService<RenderService>()) s->Remove(*this);
}

}  // namespace eng
