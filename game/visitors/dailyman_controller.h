#pragma once
// The keeper of the daily feature unlocks: it readies the explorer once the village has enough
// workers and stamina once a house stands, announces again at world ready what is still pending,
// and unlocks the first pending feature when the player confirms its announcement, raising the
// feature switch onUnlock. The ready rule and the signals are Daily_Unlocks, which
// the lower layers' triggers use. It also walks a daily visitor in to the King and away again
// (SpawnDailyman, RemoveDailyman), once the pending feature's day has come.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker;

class Dailyman_Controller : public eng::Component,
                            public Holder_Access,
                            public Daily_Unlocks,
                            public eng::WorldInstance<Dailyman_Controller> {
public:
    // Of(world) (eng::WorldInstance): the last one created.

    // The first ready feature, in the order they became ready, that is not unlocked; empty when
    // none is pending.
    std::string m_UnlockFeature();
    // Unlocks m_UnlockFeature and raises onUnlock with it; nothing when none is pending.
    void Unlock();

    eng::Ref<eng::NavAgent> agent;     // tests the daily visitor's spawn points
    eng::Ref<eng::Entity> toParent;    // where the daily visitor walks under
    std::vector<eng::Ref<Worker>> dailymans;  // the walking daily visitor, at most one

    // A daily visitor walks in from the open map to the King, when the pending feature's day has
    // come and none is here.
    void SpawnDailyman();
    // The daily visitor here walks off.
    void RemoveDailyman();
    eng::Vec3 GetRandomSpawnPointTransform();

    void OnCreate() override;

private:
    void OnReachIdlePosition(Worker& w);
    void World_Controller_onInit();
    void Building_Built_onBuilt();
    void King_onWorkerCapacityChange();
    Save* m_Save();
};

}  // namespace game
