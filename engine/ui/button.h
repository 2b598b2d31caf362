#pragma once
// A clickable control: onClick is raised for a press and release on it while interactable.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerData&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace eng
