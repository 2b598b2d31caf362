#pragma once
// Settings for an element and everything below it: alpha multiplies through nested groups,
// and a group that is not interactable or does not block raycasts turns that off below it.
#include "engine/ui/ui_part.h"

namespace eng {

class CanvasGroup : public UIPart {
public:
    CanvasGroup() : UIPart(Kind::Group) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // false: presses pass through to what lies beneath
};

}  // namespace eng
