#pragma once
// Shows one on-screen indicator pointing to a world object (the raiding beast).
#include <string>
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/canvas.h"
#include "game/presentation/target_indicator.h"

namespace game {

class TargetIndicatorController : public eng::Component, public eng::WorldInstance<TargetIndicatorController> {
public:
    // Of(world) (eng::WorldInstance): the first one created.

    eng::Ref<eng::Canvas> canvas;
    std::vector<eng::Ref<TargetIndicator>> targetIndicators;
    eng::Ref<eng::Camera> MainCamera;
    std::string TargetIndicatorPrefab;  // template name

    void AddTargetIndicator(eng::Entity& target);
    void RemoveTarget();

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace game
