#pragma once
// A mask picture on the map: sprite renderers of the affected sorting layers whose
// maskInteraction is VisibleInsideMask show only where some mask covers them, and those with
// VisibleOutsideMask (the fog over the map) only where none does. The fog tiles carry one, fed
// with their accumulated reveal mask.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_placement.h"
#include "engine/scene/component.h"

namespace eng {

class SpriteMask : public Component {
public:
    SpritePtr sprite;
    // A point is inside where the sprite's alpha reaches this.
    float alphaCutoff = 0.2f;
    // Sorting layers it acts on; empty: every layer.
    std::vector<std::string> sortingLayers;

    SpritePlacement placement() const { return SpritePlacement::Of(sprite.get(), transform(), false, false); }
    bool Covers(Vec2 viewPoint) const;
    bool Affects(const std::string& sortingLayer) const;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace eng
