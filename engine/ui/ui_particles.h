#pragma once
// Draws its entity's particle effect (ParticleSpace::Interface) as an interface element: the burst
// is centred on the element's rect, its sizes in the element's local units, and it fades with the
// canvas groups above it. It never catches the pointer.
#include "engine/ui/graphic.h"

namespace eng {

class UIParticles : public Graphic {
  public:
    UIParticles() { raycastTarget = false; }
    void Draw(const UIElement& at, std::vector<DrawCommand>& out) const override;
};

}  // namespace eng
