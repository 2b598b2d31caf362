/*
 * Tracks whether a press is held and writes the matching tint to the target graphic, with disabled
 * taking precedence over pressed.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/entity.h"

namespace eng {

bool Selectable::IsInteractable() const { return interactable && chain_.AllowsInteraction(entity()); }

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = entity().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerData&) {
    // A press begun while not interactable stays unpressed even if the control is enabled before
    // the release.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (Graphic* g = targetGraphic.get())
        g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace eng
