#pragma once
// A value between minValue and maxValue, set by pressing or dragging across the slider's rect
// from left (min) to right (max). The fill rect's right anchor and the handle's anchors follow
// the normalised value.
#include "engine/core/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<UIRect> fillRect;
    Ref<UIRect> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded with wholeNumbers); raises onValueChanged on a change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;  // 0..1; 0 when min equals max
    void SetNormalizedValue(float t) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t))); }

    void OnStart() override { UpdateVisuals(); }
    void OnPointerDown(const PointerData& p) override;
    void OnDrag(const PointerData& p) override;

private:
    float Sanitize(float v) const;
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace eng
