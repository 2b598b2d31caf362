#pragma once
// The order events the request panel raises when the player accepts, owned down here so that the
// King hears them without including the requests above him. The request panel derives it.
#include <string>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "game/world/worker_group_base.h"

namespace game {

struct Request_Panel_Events {
    // worker_Group, object_Resources, isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing,
    // isAutomaticAfterClean, resAfterClean
    using OnOrderOnResources = eng::StaticEvent<Worker_Group_Base*, const Resource_List&, bool, bool, int, int, bool,
                                                bool, const Resource_List&>;
    using OnOrderOnBeasts = eng::StaticEvent<Worker_Group_Base*, const Beast_List&>;
    // workerType, requestContents, requestOrder, currentWorkerAmount
    using OnRequestPanelDecide = eng::StaticEvent<const std::string&, const std::string&, int, int>;

    static OnOrderOnResources onOrderOnResources;  // work on nodes, sites and farms
    static OnOrderOnBeasts onOrderOnBeasts;        // a hunt
    static OnOrderOnResources onGaveABirth;        // a birth
    static OnOrderOnResources onHealing;           // a heal or a rest
    // A request was accepted, before requestOrder rises; the raids take it as a moment to check.
    static OnRequestPanelDecide onRequestPanelAccept;

    // The request panel is open; set by the automatic-order queue when the panel shows and hides.
    static eng::Static<bool> isRequestPanelActive;
};

}  // namespace game
