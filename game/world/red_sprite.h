#pragma once
// A figure's hurt, normal and tired tints over all of its sprite renderers.
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Red_Sprite : public eng::Component {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;
    eng::Color redColor = eng::Color::White();
    eng::Color normalColor = eng::Color::White();
    eng::Color greyColor = eng::Color::White();

    void SetToRedColor() { Paint(redColor); }
    void SetToNormalColor() { Paint(normalColor); }
    void SetToTiredColor() { Paint(greyColor); }
    // Takes effect at the next SetToNormalColor.
    void SetNormalColor(eng::Color color) { normalColor = color; }

private:
    // The tint leaves the alpha to a fade that may be running.
    void Paint(eng::Color c) {
        for (auto& r : spriteRenderers)
            if (r) r->color = {c.r, c.g, c.b, r->color.a};
    }
};

}  // namespace game
