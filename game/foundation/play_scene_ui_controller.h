#pragma once
// Switches on the tall-screen variants of the HUD: its objects show only on screens taller
// than 9:16.
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace eng {
class Camera;
}

namespace game {

class Play_Scene_UI_Controller : public eng::Component, public eng::WorldInstance<Play_Scene_UI_Controller> {
public:
    // Of(world) (eng::WorldInstance): the first one created.

    eng::Ref<eng::Camera> m_Camera;
    std::vector<eng::Ref<eng::Entity>> iPhoneObjects;

    static constexpr float kTallAspect = 0.5625f;  // width / height of 9:16

    eng::Entity* m_IPhoneObjectAtLowerPanel() const {
        return iPhoneObjects.size() > 1 ? iPhoneObjects[1].get() : nullptr;
    }
    void OnCreate() override;
    // Once the objects and the camera are set (the scene sets them right after creation).
    void OnStart() override;
};

}  // namespace game
