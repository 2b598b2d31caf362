/*
 * Turns an image into one draw command: a textured sprite, or a plain rect when there is no sprite
 * or texture. Draw starts from the full screen rect and sprite region, then applies the fill,
 * which either cuts both to the same share or travels on as a signed radial amount.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/scene/entity.h"
#include "engine/ui/ui_rect.h"

namespace eng {

namespace {

// Keeps the share f of a span [pos, pos + size) from its start or its end.
void Cut(float& pos, float& size, float f, bool fromEnd) {
    // With f 0.25 on a span 0..100, Start keeps 0..25 and End keeps 75..100. The position moves
    // first because it needs the uncut size.
    if (fromEnd) pos += size * (1 - f);
    size *= f;
}

}  // namespace

// NaN and either infinity become 0, which draws nothing.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Clamp01(amount) : 0.0f; }

Vec2 Image::NativeSize() const { return sprite ? Vec2{sprite->rect.width, sprite->rect.height} : Vec2{}; }

void Image::SetNativeSize() {
    if (UIRect* r = entity().GetComponent<UIRect>(); r && sprite) r->SetSize(NativeSize());
}

void Image::Draw(const UIElement& at, std::vector<DrawCommand>& out) const {
    DrawCommand cmd;
    cmd.kind = sprite && sprite->texture ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Rect;
    if (sprite) {
        cmd.texture = sprite->texture;
        cmd.source = sprite->rect;
    }
    cmd.dest = at.screenRect;
    cmd.color = DrawColor(at.alpha);
    cmd.clip = at.clip;
    cmd.rotationDegrees = transform().localEulerAngles().z;
    float f = fillMethod == FillMethod::None ? 1.0f : fillAmount_;
    if (f <= 0) return;
    bool fromEnd = fillOrigin == FillOrigin::End;
    switch (fillMethod) {
        case FillMethod::None: break;
        case FillMethod::Horizontal:
            Cut(cmd.dest.x, cmd.dest.width, f, fromEnd);
            Cut(cmd.source.x, cmd.source.width, f, fromEnd);
            break;
        case FillMethod::Vertical:
            // Screen rects grow upwards, texture regions downwards.
            Cut(cmd.dest.y, cmd.dest.height, f, fromEnd);
            Cut(cmd.source.y, cmd.source.height, f, !fromEnd);
            break;
        // The sign carries the direction: 0.25 is a clockwise quarter, -0.25 a counter-clockwise
        // one.
        case FillMethod::Radial360: cmd.radialFill = fillClockwise ? f : -f; break;
    }
    out.push_back(cmd);
}

}  // namespace eng
