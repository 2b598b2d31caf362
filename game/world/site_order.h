#pragma once
// The build-order step and price of a build request for a site. A site that already has a
// building row was ordered and paid in an earlier run: it is ordered again on its own step and
// for nothing, so a restart never makes the player pay twice.
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/site_node.h"

namespace game {

struct Site_Order {
    enum class Kind { House, Farm, Decoration };
    static Kind KindOf(Site_Node& site);
    // The step of a paid site's row (buildingId - 1), else the first free step of its kind.
    static int BuildIndex(Scriptable_Object_Holder& holder, Site_Node& site, bool isMarkCheck = true);
    // 0 for a paid site, else the builder action cost of the step.
    static int Cost(Scriptable_Object_Holder& holder, int index, Site_Node& site);
    static bool IsPaid(Scriptable_Object_Holder& holder, Site_Node& site);
};

}  // namespace game
