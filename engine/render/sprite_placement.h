#pragma once
// Where a sprite lies in the view plane. Sprites stand up facing the top-down camera: a sprite's
// width runs along world x and its height up the screen (world +z), and the height y of its owner
// lifts it up the screen by y units. So a world point (x, y, z) sits at the view-plane point
// (x, z + y), and the camera maps view-plane points to screen pixels (Camera::ViewToScreen).
// Rotation is not applied to sprites; a negative scale on x or y mirrors like a flip.
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace eng {

class Transform;

inline Vec2 ViewPoint(Vec3 world) { return {world.x, world.z + world.y}; }

struct SpritePlacement {
    Rect viewRect;  // view-plane units; empty without a sprite
    bool flipX = false;
    bool flipY = false;

    static SpritePlacement Of(const Sprite* sprite, const Transform& t, bool flipX, bool flipY);
    // The sprite's own 0..1 coordinates (from its bottom-left) at a view-plane point.
    Vec2 UV(Vec2 viewPoint) const;
};

}  // namespace eng
