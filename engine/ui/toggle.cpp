/*
 * Keeps the checkmark in step with the state, and updates both before listeners hear of a change.
 */
#include "engine/ui/toggle.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Graphic* g = checkmark.get()) g->SetEnabled(on);
}

}  // namespace eng
