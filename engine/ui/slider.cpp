/*
 * Maps a pointer position to a value and the value to anchors. Pointer input, SetNormalizedValue
 * and SetValue all end in SetValueWithoutNotify, which sanitises, stores and updates the visuals
 * before any event is raised.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/entity.h"

namespace eng {

float Slider::Sanitize(float v) const {
    // Sorted because minValue may be above maxValue, which makes the slider run backwards. NaN and
    // infinities fall to the lower bound.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(std::isfinite(v) ? v : lo, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compares the stored value, so input that sanitises to the same number raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Sanitize(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const { return minValue == maxValue ? 0.0f : InverseLerp(minValue, maxValue, value_); }

void Slider::OnPointerDown(const PointerData& p) {
    Selectable::OnPointerDown(p);
    if (IsInteractable()) SetFromPointer(p.position);
}

void Slider::OnDrag(const PointerData& p) {
    if (IsInteractable()) SetFromPointer(p.position);
}

void Slider::SetFromPointer(Vec2 screen) {
    const UIRect* ui = entity().GetComponent<UIRect>();
    if (!ui) return;
    auto at = ui->placement();
    if (!at || at->rect.width <= 0) return;
    Vec2 local = at->frame.Unmap(screen);
    // With a rect from -50 and width 200, local x 0 gives 50 / 200 = 0.25.
    SetNormalizedValue((local.x - at->rect.x) / at->rect.width);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (UIRect* fill = fillRect.get()) fill->anchorMax.x = t;
    if (UIRect* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace eng
