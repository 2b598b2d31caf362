#pragma once
// On each worker's tap object: a tap on the worker opens its group's request, or the newcomer's
// offer for a worker with no group yet; the camera glides to the worker either way.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Entity;
}

namespace game {

class Worker;
class Worker_Group;

class Worker_Group_Hover_Tap_From_Worker : public eng::Component {
public:
    using OnNewWorkerTap = eng::StaticEvent<Worker*>;

    // A tapped worker with no group, or a waiting newcomer: the visitor bubbles above hear it.
    static OnNewWorkerTap onNewWorkerTap;

    eng::Ref<Worker> worker;

    // A tap on this worker's tap target: its group's bubble opens the request.
    void OnWorkerTap();
};

}  // namespace game
