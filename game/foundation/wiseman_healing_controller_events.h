#pragma once
// What the healer wise man's controller (visitors) shares with the layers below it: the groups
// whose workers finished healing while the game was away (the save's catch-up fills it, the
// groups read it at world ready), and the end of a healer's visit, which his offer bubble hears.
// The controller derives this.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"

namespace game {

struct Wiseman_Healing_Controller_Events {
    // The healer as a component: the worker type lives above the save.
    using OnReturnWisemanHealerBubble = eng::StaticEvent<eng::Component*>;
    static eng::Static<std::vector<std::string>> restedWorkerGroup;
    static OnReturnWisemanHealerBubble onReturnWisemanHealerBubble;  // the healer whose visit is over
};

}  // namespace game
