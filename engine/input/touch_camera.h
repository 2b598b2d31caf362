#pragma once
// The player's hand on the map camera, placed on the camera's entity: one finger pans (the
// world point under the finger stays under it), two fingers pinch-zoom about their midpoint,
// the mouse wheel zooms about the pointer. After a pan the camera glides on and slows down;
// when no finger is down it springs back into its position bounds (and those that keep its view
// on an area) and zoom limits. Only x and z move; the height stays. Frame time without time scale
// drives it.
//
// Game hooks: inputBlocked (while true nothing pans, zooms, glides or springs back),
// countFingers (fingers count only while true; the wheel is no finger, only inputBlocked holds
// it), zoomOutLimit (the game's rule for InitZoom), viewAllowed (the game's rule for a view worth
// showing). The game hears onDrag and onZoom.
#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

class Camera;
struct Touch;

class TouchCamera : public Component {
public:
    // The scene's touch camera: the first one created while none existed, or null.
    static TouchCamera* Instance();
    // isDragging: true when a pan begins, false when it ends, and true once when the component
    // starts (the frame after creation, so listeners made with the scene hear it).
    Event<bool> onDrag;
    // After any change of the zoom by pinch, wheel or spring.
    Event<> onZoom;

    float panThreshold = 8;         // pixels a finger moves before a pan begins
    float momentumDamping = 4;      // per second: the glide slows by e every quarter second
    float minGlideSpeed = 0.05f;    // world units per second below which the glide stops
    float springStrength = 10;      // per second
    std::optional<Rect> bounds;     // x-z area that holds the camera's position
    // x-z area the view stays on: the position is held so that all the camera shows lies inside
    // it (on its middle along an axis where the view is the larger), at every zoom.
    std::optional<Rect> viewBounds;
    float overscroll = 2;           // world units a pan may go past the bounds
    float zoomMin = 5;              // smallest orthographic size
    float zoomRange = 15;           // InitZoom's default limit is zoomMin + zoomRange
    float zoomMax = 20;             // largest orthographic size
    float zoomOverscroll = 0.1f;    // share of a limit a pinch may go past it
    float wheelStep = 0.1f;         // share of the size per wheel step

    std::function<bool()> inputBlocked;
    std::function<bool()> countFingers;
    std::function<float()> zoomOutLimit;
    // Given the x-z area a view would show, false when it shows nothing worth seeing: a pan,
    // glide or spring from a view it allows keeps to the axis it still allows, or stays.
    std::function<bool(const Rect&)> viewAllowed;

    // Recomputes the zoom-out limit (zoomMax) from zoomOutLimit, or zoomMin + zoomRange.
    void InitZoom();

    bool isDragging() const { return dragging_; }
    bool isPinching() const { return pinching_; }
    Vec2 glideVelocity() const { return glide_; }  // world x, z per second

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void CancelGestures();
    void Pan(const Camera& cam, const Touch& finger, float dt);
    void Pinch(Camera& cam, const Touch& a, const Touch& b);
    void Wheel(Camera& cam);
    void Release();
    void EndPan();
    void Glide(const Camera& cam, float dt);
    void SpringBack(Camera& cam, float dt);
    void MoveBy(const Camera& cam, Vec2 delta, float margin);
    void ZoomAbout(Camera& cam, float size, Vec2 screenPoint, float lo, float hi);
    // Where the position is held at the camera's present zoom: bounds and viewBounds together.
    std::optional<Rect> HeldArea(const Camera& cam) const;
    bool OutOfBounds(const Camera& cam) const;

    bool tracking_ = false;  // one finger is down, maybe not yet panning
    bool dragging_ = false;
    bool pinching_ = false;
    int fingerId_ = -1;
    int pinchIds_[2] = {-1, -1};
    Vec2 anchor_, last_;     // screen pixels
    float lastSpread_ = 0;   // pixels between the pinching fingers
    Vec2 velocity_, glide_;  // world x, z per second
};

}  // namespace eng
