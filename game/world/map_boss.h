#pragma once
// The chain of boss beasts on the map: one boss at a time is shown, and killing it brings on
// the next one 4 s later. The number killed is saved per world.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Beast_Base;
struct Map_Boss_Inventory;

class Map_Boss : public eng::Component, public Holder_Access {
public:
    static constexpr float kNextBossDelay = 4;  // seconds of frame time, not of game time

    std::vector<eng::Ref<Beast_Base>> boss;  // the chain in order
    eng::RoutineHandle waitCoroutine;

    void OnCreate() override;
    void WorldReady();
    void BeastDead(Beast_Base* beast);

private:
    Map_Boss_Inventory* Inventory();
    int CurrentWorld();
    void Show(int index);
    eng::Routine WaitThenShow(int index);
};

}  // namespace game
