#include "engine/ui/ui_surface.h"

#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace eng {

void UISurface::OnEnable() {
    world().Service<EventSystem>();  // so presses are routed from the first frame
    world().Service<UISystem>().RegisterSurface(*this);
}

void UISurface::OnDisable() { world().Service<UISystem>().UnregisterSurface(*this); }

}  // namespace eng
