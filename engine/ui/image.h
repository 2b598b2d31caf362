#pragma once
// Shows a sprite (or a plain colour rect when it has none) stretched over the element's rect.
// Fill: Horizontal and Vertical cut the image (its source region and its rect alike) to
// fillAmount from the fill origin; Radial360 sweeps clockwise from the top (fillClockwise
// false: counter-clockwise) and is passed to the backend as the command's radial fill.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: Start is the left edge; Vertical: Start is the bottom edge.
enum class FillOrigin { Start, End };

class Image : public Graphic {
public:
    SpritePtr sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // The sprite's size in pixels (interface units at scale 1); zero without a sprite.
    Vec2 NativeSize() const;
    void SetNativeSize();

    void Draw(const UIElement& at, std::vector<DrawCommand>& out) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace eng
