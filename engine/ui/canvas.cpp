/*
 * Turns a canvas into a root rect in interface units plus the mapping from those units to pixels.
 * A screen canvas gets both from the Screen service and its scale factor; a world canvas gets them
 * from its UIRect and the camera. OnCreate stores the Screen pointer that the scale is read from,
 * so it has to run before either is asked. Enabling and disabling the canvas adds it to and takes
 * it from the UISystem.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/render/sprite_placement.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace eng {

float Canvas::scaleFactor() const {
    const Screen& screen = *screen_;
    // Every placement under the canvas asks, each frame; the logarithms only when an input moved.
    Scale& k = scale_;
    if (screen.width() == k.width && screen.height() == k.height && referenceResolution.x == k.reference.x &&
        referenceResolution.y == k.reference.y && matchWidthOrHeight == k.match)
        return k.factor;
    float sw = referenceResolution.x > 0 ? screen.width() / referenceResolution.x : 1.0f;
    float sh = referenceResolution.y > 0 ? screen.height() / referenceResolution.y : 1.0f;
    float t = Clamp01(matchWidthOrHeight);
    // With a 2160x1920 screen and a 1080x1920 reference, sw is 2 and sh is 1; a match of 0.5 gives
    // exp2(0.5), about 1.41.
    k = {screen.width(), screen.height(), referenceResolution, matchWidthOrHeight,
         std::exp2(LerpUnclamped(std::log2(sw), std::log2(sh), t))};
    return k.factor;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (PartsOf(t->entity()).canvas) return false;
    return true;
}

UIPlacement Canvas::RootPlacement() const {
    if (mode == CanvasMode::ScreenOverlay) {
        const Screen& screen = *screen_;
        // Dividing by the scale keeps the rect in units: 1080x2400 pixels at scale 1 is 2400 units
        // high, not the reference's 1920.
        float s = scaleFactor();
        return {{0, 0, screen.width() / s, screen.height() / s}, {{0, 0}, {s, s}}};
    }
    const UIRect* ui = PartsOf(entity()).rect;
    Vec2 size = ui ? ui->sizeDelta : Vec2{};
    Vec2 pivot = ui ? ui->pivot : Vec2{0.5f, 0.5f};
    // The rect is laid around the pivot, which lands on the projected point: 200x100 with a
    // centred pivot starts at (-100, -50).
    Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Camera* cam = worldCamera ? worldCamera.get() : Camera::Main();
    if (!cam || cam->orthographicSize <= 0) return {r, {{0, 0}, {0, 0}}};
    // Standing up like a sprite: its height lifts it up the screen.
    const Vec2 at = cam->ViewToScreen(ViewPoint(transform().position()));
    // The orthographic size is half the view's height: 1920 pixels at size 5 make 192 per world
    // unit, so 1.92 per interface unit at 0.01.
    float pixelsPerWorldUnit = cam->pixelHeight() / (2 * cam->orthographicSize);
    float s = worldUnitsPerUnit * pixelsPerWorldUnit;
    return {r, {at, {s, s}}};
}

void Canvas::OnCreate() {
    screen_ = &world().Service<Screen>();
    if (!entity().GetComponent<UIRect>()) entity().AddComponent<UIRect>();
}

void Canvas::OnEnable() {
    world().Service<EventSystem>();  // so presses are routed from the first frame
    world().Service<UISystem>().Register(*this);
}
void Canvas::OnDisable() { world().Service<UISystem>().Unregister(*this); }

}  // namespace eng
