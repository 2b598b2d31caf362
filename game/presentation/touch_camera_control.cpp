/*
 * Relays the drags and zooms of the touch camera on the same object to static events, and hands
 * that camera its limits. OnCreate looks the camera up once; if there is none, nothing is relayed
 * and the limits are not set.
 */
#include "game/presentation/touch_camera_control.h"

#include <utility>

#include "engine/scene/entity.h"

namespace game {

Touch_Camera_Control::OnDrag Touch_Camera_Control::onDrag;
Touch_Camera_Control::NoArg Touch_Camera_Control::onZoom;

void Touch_Camera_Control::OnCreate() {
    SetInstanceIfNone();
    touchCamera = entity().GetComponent<eng::TouchCamera>();
    if (!touchCamera) return;
    // dragPanelControl is read when the event fires, so a change applies from the next drag event.
    Listen(touchCamera->onDrag, [this](bool isDragging) { onDrag.Invoke(isDragging, dragPanelControl); });
    Listen(touchCamera->onZoom, [] { onZoom.Invoke(); });
}

void Touch_Camera_Control::KeepOnDiscovered(const eng::World& world, const eng::Rect& discovered,
                                            std::function<bool(const eng::Rect&)> showsLand) {
    Touch_Camera_Control* control = Of(world);
    eng::TouchCamera* touch = control ? control->touchCamera.get() : nullptr;
    if (!touch) return;
    // The rim is added on both sides: x 4 and width 10 become x 3 and width 12, moving the right
    // edge from 14 to 15.
    touch->bounds = eng::Rect{discovered.x - kDiscoveredRim, discovered.y - kDiscoveredRim,
                              discovered.width + 2 * kDiscoveredRim, discovered.height + 2 * kDiscoveredRim};
    touch->viewAllowed = std::move(showsLand);
}

void Touch_Camera_Control::InitZoom(bool cheat) {
    isCheat = cheat;
    if (touchCamera) touchCamera->InitZoom();
}

}  // namespace game
