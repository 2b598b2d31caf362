#pragma once
// The full-screen tap surface beneath the whole interface: it receives every press that no
// interface element caught, and the release of such a press. The map's tap dispatch sits on
// its entity as a PointerHandler, or listens to the events here.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace eng {

class UISurface : public Component, public PointerHandler {
public:
    Event<const PointerData&> onPress;
    Event<const PointerData&> onRelease;

    void OnPointerDown(const PointerData& p) override { onPress.Invoke(p); }
    void OnPointerUp(const PointerData& p) override { onRelease.Invoke(p); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
