#pragma once
// When the offer visitor is to be dealt. The shop's worker spawner (visitors, above) decides it
// and raises this; the request deck below hears it and deals the visit.
#include "engine/core/event.h"

namespace game {

struct IAP_Worker_Spawner_Events {
    using NoArg = eng::StaticEvent<>;
    static NoArg onIAPWorkerSpawn;
};

}  // namespace game
