#pragma once
// Orders as the request panel's accept makes them, for tests that raise an order event or hand a
// group its work without the panel.
#include <utility>

#include "game/units/groups/request.h"

namespace testing_support {

// An order of group's request on targets (with the flags the test sets afterwards).
inline game::Order OrderOn(game::Worker_Group* group, game::Resource_List targets) {
    game::Order order;
    order.request.worker_Group = group;
    order.object_Resources = std::move(targets);
    return order;
}

// A hunt of group on beasts.
inline game::Order HuntOf(game::Worker_Group* group, game::Beast_List beasts) {
    game::Order order;
    order.request.worker_Group = group;
    order.beasts = std::move(beasts);
    return order;
}

}  // namespace testing_support
