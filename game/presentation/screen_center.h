#pragma once
// Where a HUD element sits on the screen, as the flies that start from a button take it.
#include "engine/core/math.h"
#include "engine/scene/entity.h"

namespace game {

// The screen point (pixels) of a HUD element's centre; the origin outside a canvas.
eng::Vec3 ScreenCenterOf(const eng::Entity& element);

}  // namespace game
