#pragma once
// When the offer visitor, who brings the starter pack, is to be dealt: at world-ready once the
// world's gate is open (the King opens it when enough workers and playing time are reached) and
// the starter pack still runs untaken, or, while the gate is shut or no offer row exists, in the
// frame after the gate opens.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class IAP_Worker_Spawner : public eng::Component, public Holder_Access {
public:
    void OnCreate() override;
    bool IsWaiting() const { return timerCoroutine.IsRunning(); }

private:
    void World_Controller_onInit();
    // The deck below deals the visit.
    void AskForOfferVisitor();
    eng::Routine TimerCoroutine();

    eng::RoutineHandle timerCoroutine;
};

}  // namespace game
