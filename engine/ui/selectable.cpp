#include "engine/ui/selectable.h"

#include "engine/scene/entity.h"
#include "engine/ui/canvas_group.h"

namespace eng {

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(entity()); }

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = entity().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerData&) {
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
