/*
 * Creates the listed panels a frame after Spawn, then fires onInit, even when a template was
 * missing.
 */
#include "game/presentation/panel_spawner.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

Panel_Spawner::NoArg Panel_Spawner::onInit;

void Panel_Spawner::Spawn() {
    // A second Spawn within the waiting frame replaces the first.
    StopRoutine(spawnCoroutine);
    spawnCoroutine = StartRoutine(SpawnRoutine());
}

eng::Routine Panel_Spawner::SpawnRoutine() {
    co_await eng::NextFrame{};
    for (const std::string& name : panelPrefabs)
        if (!world().Instantiate(name, panelParentTo ? &panelParentTo->transform() : nullptr)) eng::Log::Warning("Panel_Spawner >> no template " + name);
    onInit.Invoke();
}

}  // namespace game
