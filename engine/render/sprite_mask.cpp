/*
 * Answers whether a mask covers a point, and lists the mask with the render service for its
 * lifetime.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>

#include "engine/render/render_service.h"
#include "engine/scene/world.h"

namespace eng {

bool SpriteMask::Covers(Vec2 viewPoint) const {
    if (!sprite || !isActiveAndEnabled()) return false;
    // Outside the picture the alpha is 0, so only a cutoff above 0 keeps such points uncovered.
    return sprite->AlphaAt(placement().UV(viewPoint)) >= alphaCutoff;
}

bool SpriteMask::Affects(const std::string& layer) const {
    return sortingLayers.empty() || std::find(sortingLayers.begin(), sortingLayers.end(), layer) != sortingLayers.end();
}

void SpriteMask::OnCreate() { world().Service<RenderService>().Add(*this); }

void SpriteMask::OnDestroy() {
    if (auto* s = world().FindService<RenderService>()) s->Remove(*this);
}

}  // namespace eng
