#pragma once
// Base of the controls (button, toggle, slider): interactable state and a colour tint on a
// target graphic (by default the entity's own graphic): normal, pressed while a press is
// held on it, disabled while it or a canvas group above it is not interactable.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_chain.h"

namespace eng {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnCreate() override;
    void OnPointerDown(const PointerData&) override;
    void OnPointerUp(const PointerData&) override;
    void OnDisable() override;
    void OnLateUpdate() override { ApplyTint(); }

protected:
    void ApplyTint();

private:
    bool pressed_ = false;
    mutable UIChain chain_;  // the tint asks through the groups above every frame
};

}  // namespace eng
