#pragma once
// Base of what an interface element shows (image, text). A graphic with raycastTarget catches
// the pointer over its rect, whatever its alpha (a clear overlay still blocks taps).
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_part.h"

namespace eng {

class UIRect;

// One graphic as collected for this frame: where it is on screen and what applies above it.
struct UIElement {
    class Graphic* graphic = nullptr;
    Rect screenRect;
    Vec2 pixelScale{1, 1};  // pixels per local unit
    float alpha = 1;        // product of the canvas groups above
    Rect clip;              // width 0: no clip
    bool catchesPointer = false;
};

class Graphic : public UIPart {
public:
    Graphic() : UIPart(Kind::Graphic) {}

    Color color = Color::White();
    bool raycastTarget = true;
    // State colour of a control that targets this graphic (pressed, disabled); multiplies color.
    Color tint = Color::White();

    Color DrawColor(float groupAlpha) const {
        Color c = color * tint;
        c.a *= groupAlpha;
        return c;
    }
    // Appends this graphic's draw commands, in pixels.
    virtual void Draw(const UIElement& at, std::vector<DrawCommand>& out) const = 0;
    // Size the graphic would like in local units when laid out at this width (layout groups).
    virtual std::optional<Vec2> PreferredSize(float width) const { return std::nullopt; }
};

}  // namespace eng
