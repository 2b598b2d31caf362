#pragma once
// The keeper of the daily feature unlocks: it readies the explorer once the village has enough
// workers and stamina once a house stands, announces again at world ready what is still pending,
// and unlocks the first pending feature when the player confirms its announcement, raising the
// feature switch onUnlock. The ready rule and the signals are Dailyman_Controller_Events, which
// the lower layers' triggers use.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "game/foundation/dailyman_controller_events.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Dailyman_Controller : public eng::Component,
                            public Holder_Access,
                            public Dailyman_Controller_Events,
                            public eng::Singleton<Dailyman_Controller> {
public:
    // Instance (eng::Singleton): the last one created.

    // The first ready feature, in the order they became ready, that is not unlocked; empty when
    // none is pending.
    std::string m_UnlockFeature();
    // Unlocks m_UnlockFeature and raises onUnlock with it; nothing when none is pending.
    void Unlock();

    void OnCreate() override;

private:
    void World_Controller_onInit();
    void Building_Built_onBuilt();
    void King_onWorkerCapacityChange();
    Save* m_Save();
};

}  // namespace game
