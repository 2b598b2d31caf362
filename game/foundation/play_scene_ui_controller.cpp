/*
 * Decides once, at start, whether the listed HUD objects show, from the camera's aspect.
 */
#include "game/foundation/play_scene_ui_controller.h"

#include "engine/render/camera.h"

namespace game {

void Play_Scene_UI_Controller::OnCreate() {
    SetInstanceIfNone();
}

void Play_Scene_UI_Controller::OnStart() {
    // 1080x2400 gives 0.45, which is tall; exactly 9:16 or no camera is not.
    const bool tall = m_Camera && m_Camera->aspect() < kTallAspect;
    for (const eng::Ref<eng::Entity>& obj : iPhoneObjects)
        if (obj) obj->SetActive(tall);
}

}  // namespace game
