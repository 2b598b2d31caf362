#pragma once
// An on/off switch: a click flips it; the checkmark graphic is shown while it is on.
#include "engine/core/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"

namespace eng {

class Toggle : public Selectable {
public:
    Ref<Graphic> checkmark;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // raises onValueChanged on a change
    void SetIsOnWithoutNotify(bool on);

    void OnStart() override { SetIsOnWithoutNotify(isOn_); }
    void OnPointerClick(const PointerData&) override {
        if (IsInteractable()) SetIsOn(!isOn_);
    }

private:
    bool isOn_ = false;
};

}  // namespace eng
