/*
 * On a tap, a zoom or the world's start, moves the object to the sound position of a point, raised
 * by heightHelper.
 */
#include "game/presentation/audio_follow_camera.h"

#include "engine/scene/transform.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/touch_camera_control.h"
#include "game/presentation/touch_tap.h"
#include "game/foundation/world_signals.h"

namespace game {

void Audio_Follow_Camera::OnCreate() {
    Listen(Touch_Tap::onAnyTap, [this](eng::Vec3 p) { OnPositionChange(p); });
    // A zoom brings no point of its own, so the object's present position is mapped again.
    Listen(Touch_Camera_Control::onZoom, [this] { OnPositionChange(transform().position()); });
    Listen(World_Signals::onInit, [this] { OnPositionChange(transform().position()); });
}

void Audio_Follow_Camera::OnPositionChange(eng::Vec3 pos) {
    SFX_Controller* sfx = SFX_Controller::Get();
    // Without the effects service the object stays where it is.
    if (!sfx) return;
    transform().SetPosition(sfx->GetSFXPosition(pos) + eng::Vec3{0, heightHelper, 0});
}

}  // namespace game
