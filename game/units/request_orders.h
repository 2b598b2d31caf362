#pragma once
// The orders an accepted request gives, owned by the units that carry them out: the King routes
// each to its group, the spawner tops the beasts up for a hunt, an explorer takes his job and
// the raids take an accept as a moment to check. The accept (requests) raises them; the request
// panel derives this, so `Request_Panel::onOrderOnResources` names the same event.
#include <string>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Worker;

struct Request_Orders {
    // The accepted order: its request (with the group), its targets or beasts and its flags.
    using OnOrderOnResources = eng::StaticEvent<const Order&>;
    using OnOrderOnBeasts = eng::StaticEvent<const Order&>;
    // workerType, requestContents, requestOrder, currentWorkerAmount
    using OnRequestPanelDecide = eng::StaticEvent<const std::string&, const std::string&, int, int>;

    static OnOrderOnResources onOrderOnResources;  // work on nodes, sites and farms
    static OnOrderOnBeasts onOrderOnBeasts;        // a hunt
    static OnOrderOnResources onGaveABirth;        // a birth, at the houses in object_Resources
    static OnOrderOnResources onHealing;           // a heal or a rest, likewise
    // A request was accepted, before requestOrder rises; the raids take it as a moment to check.
    static OnRequestPanelDecide onRequestPanelAccept;
    // The explorer and the targets of its job at a special place; every explorer hears it.
    using OnExplore = eng::StaticEvent<Worker*, const Resource_List&>;
    static OnExplore onExplore;

    // The request panel is open; set by the automatic-order queue when the panel shows and hides.
    static eng::Static<bool> isRequestPanelActive;
};

}  // namespace game
