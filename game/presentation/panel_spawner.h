#pragma once
// Creates the panels from their templates one frame after the spawner starts.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/entity.h"

namespace game {

class Panel_Spawner : public eng::Component {
public:
    using NoArg = eng::StaticEvent<>;

    std::vector<std::string> panelPrefabs;  // template names, created in this order
    eng::Ref<eng::Entity> panelParentTo;
    static NoArg onInit;

    void Spawn();
    void OnStart() override { Spawn(); }

private:
    eng::Routine SpawnRoutine();
    eng::RoutineHandle spawnCoroutine;
};

}  // namespace game
