#pragma once
// What the shop's pack items announce to the units below them: a bought pack held an explorer,
// which the King's explorer holder grants. The shop's item derives it and raises the event.
#include "engine/core/event.h"

namespace game {

struct IAP_Panel_Item_Events {
    using NoArg = eng::StaticEvent<>;
    static NoArg onIAPExplorerWorkerBought;
};

}  // namespace game
