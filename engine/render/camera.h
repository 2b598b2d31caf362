#pragma once
// Orthographic camera looking straight down on the x-z map plane (y is height). Screen up is
// world +z, screen right is world +x. Screen points are pixels with the origin bottom-left;
// a screen point's z is the distance from the camera along its view.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

class Screen;

// View-plane points to screen pixels as the camera stands, read once: a pass that maps many points
// (the draw) holds one instead of reading the camera's transform and the screen for each.
struct ScreenMapping {
    Vec3 position;  // the camera's
    float halfWidth = 0, halfHeight = 0;
    float pixelWidth = 0, pixelHeight = 0;

    Vec2 ViewToScreen(Vec2 view) const;
    Rect ViewToScreen(const Rect& view) const;
};

class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color backgroundColor{0.29f, 0.55f, 0.30f, 1.0f};
    int depth = 0;

    // The first active camera tagged "MainCamera" (in creation order) of the current world, or null.
    static Camera* Main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // World extent of the view on the ground plane, as x (min) / z (min) and size.
    Rect GroundRect() const;

    Ray ScreenPointToRay(Vec2 screen) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;  // 0..1 across the view
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // Screen pixels per world unit at the current size.
    float pixelsPerUnit() const;
    // View-plane points (see sprite_placement.h) to screen pixels; the view rect of the camera
    // itself is GroundRect().
    Vec2 ViewToScreen(Vec2 view) const { return Mapping().ViewToScreen(view); }
    Rect ViewToScreen(const Rect& view) const { return Mapping().ViewToScreen(view); }
    ScreenMapping Mapping() const;
    // Where a sprite standing at this world point is drawn: unlike WorldToScreenPoint, its height
    // lifts it up the screen. Use it to put interface over a sprite.
    Vec2 SpriteScreenPoint(Vec3 world) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    float halfWidth() const { return orthographicSize * aspect(); }
    // Found at the first ask and kept: the spring, the culling and every mapping ask each frame.
    const Screen& screen() const;
    mutable const Screen* screen_ = nullptr;
};

}  // namespace eng
