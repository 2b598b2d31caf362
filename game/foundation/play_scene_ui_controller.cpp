#include "game/foundation/play_scene_ui_controller.h"

#include "engine/render/camera.h"

namespace game {

eng::Static<eng::Ref<Play_Scene_UI_Controller>> Play_Scene_UI_Controller::Instance;

void Play_Scene_UI_Controller::OnCreate() {
    if (!Instance.get()) Instance = eng::Ref<Play_Scene_UI_Controller>(this);
}

void Play_Scene_UI_Controller::OnStart() {
    const bool tall = m_Camera && m_Camera->aspect() < kTallAspect;
    for (const eng::Ref<eng::Entity>& obj : iPhoneObjects)
        if (obj) obj->SetActive(tall);
}

}  // namespace game
