/*
 * Creates indicators from a template under canvas and moves them on every update.
 * AddTargetIndicator does nothing without canvas or the main camera, which is looked up once in
 * OnCreate. Indicators are tracked in targetIndicators until RemoveTarget empties it.
 */
#include "game/presentation/target_indicator_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

void TargetIndicatorController::OnCreate() {
    SetInstanceIfNone();
    MainCamera = eng::Camera::Main();
}

void TargetIndicatorController::AddTargetIndicator(eng::Entity& target) {
    if (!canvas || !MainCamera) return;
    eng::Entity* copy = world().Instantiate(TargetIndicatorPrefab, &canvas->transform());
    TargetIndicator* indicator = copy ? copy->GetComponent<TargetIndicator>() : nullptr;
    if (!indicator) {
        eng::Log::Warning("TargetIndicatorController >> no indicator template " + TargetIndicatorPrefab);
        // A copy without the component would stay on the canvas with nothing here tracking it.
        if (copy) world().Destroy(*copy);
        return;
    }
    copy->SetActive(true);
    indicator->Init(target, *MainCamera, *canvas);
    targetIndicators.emplace_back(indicator);
}

void TargetIndicatorController::OnUpdate() {
    // An indicator destroyed elsewhere leaves an empty reference, which is skipped.
    for (auto& indicator : targetIndicators)
        if (indicator) indicator->UpdateTargetIndicator();
}

void TargetIndicatorController::RemoveTarget() {
    if (targetIndicators.empty()) return;
    if (targetIndicators.front()) world().Destroy(targetIndicators.front()->entity());
    targetIndicators.clear();
}

}  // namespace game
