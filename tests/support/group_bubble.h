#pragma once
// The request bubble on a group object the requests' template built, or null: the group itself
// knows its bubble only through the events the bubble hears.
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/worker_group.h"

namespace testing_support {

inline game::Worker_Group_Hover* BubbleOf(const game::Worker_Group& g) {
    return g.entity().GetComponent<game::Worker_Group_Hover>();
}

}  // namespace testing_support
