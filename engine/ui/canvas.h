#pragma once
// Root of an interface tree. A screen canvas covers the screen and is laid out in units of a
// 1080x1920 portrait reference: its scale (pixels per unit) follows the screen's width, its
// height, or a blend of both (matchWidthOrHeight 0 = width, 1 = height; between, the two
// scales are blended in log space, so 0.5 is their geometric mean). At 540x960 one unit is
// half a pixel whatever the match.
// A world-space canvas hangs over a point of the map (bubbles, bars over units): its entity's
// world position stands up like a sprite's (its height lifts it up the screen), is projected by
// the camera, and its root rect (sizeDelta around the pivot)
// is drawn there at worldUnitsPerUnit world units per interface unit, so it zooms with the map.
// World-space canvases draw and hit-test beneath every screen canvas; by default they do not
// catch the pointer (bubbles are tapped through their colliders).
// A canvas below another canvas is nested: it lays out as an ordinary element and only with
// overrideSorting does it take its own sort order.
#include <optional>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_part.h"
#include "engine/ui/ui_rect.h"

namespace eng {

enum class CanvasMode { ScreenOverlay, WorldSpace };

class Canvas : public UIPart {
public:
    Canvas() : UIPart(Kind::Canvas) {}

    static constexpr Vec2 kReferenceResolution{1080, 1920};

    CanvasMode mode = CanvasMode::ScreenOverlay;
    int sortOrder = 0;  // higher draws above and takes the pointer first
    bool overrideSorting = false;
    Vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 0;
    float worldUnitsPerUnit = 0.01f;
    Ref<Camera> worldCamera;  // world space; the main camera when empty

    bool receivesPointer() const { return receivesPointer_.value_or(mode == CanvasMode::ScreenOverlay); }
    void SetReceivesPointer(bool on) { receivesPointer_ = on; }

    // Screen pixels per interface unit (screen canvas).
    float scaleFactor() const;
    bool isRootCanvas() const;
    // Root rect and its mapping to pixels; a world canvas without a camera maps to nothing.
    UIPlacement RootPlacement() const;
    Vec2 ScreenToCanvasPoint(Vec2 screen) const { return RootPlacement().frame.Unmap(screen); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<bool> receivesPointer_;
    const class Screen* screen_ = nullptr;
    // scaleFactor's inputs and answer when last worked out (width -1: never).
    struct Scale {
        int width = -1, height = -1;
        Vec2 reference;
        float match = 0, factor = 1;
    };
    mutable Scale scale_;
};

}  // namespace eng
