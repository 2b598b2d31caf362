/*
 * Lets the entity's playing effect append its quads, then gives those commands the element's fade
 * and clip.
 */
#include "engine/ui/ui_particles.h"

#include "engine/render/particle_effect.h"
#include "engine/scene/entity.h"

namespace eng {

void UIParticles::Draw(const UIElement& at, std::vector<DrawCommand>& out) const {
    const ParticleEffect* effect = entity().GetComponent<ParticleEffect>();
    if (!effect || effect->space != ParticleSpace::Interface || !effect->isPlaying()) return;
    // Earlier elements' commands are already in the list and must keep their own colour and clip.
    const std::size_t first = out.size();
    effect->AppendQuads(out, at.screenRect.center(), at.pixelScale.x);
    for (std::size_t i = first; i < out.size(); ++i) {
        out[i].color = out[i].color * DrawColor(at.alpha);
        out[i].clip = at.clip;
    }
}

}  // namespace eng
