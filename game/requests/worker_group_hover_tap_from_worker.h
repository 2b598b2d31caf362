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
    using OnWorkerTap = eng::StaticEvent<Worker_Group*>;
    using OnNewWorkerTap = eng::StaticEvent<Worker*>;

    static OnWorkerTap onWorkerTap;        // the tapped worker's group
    static OnNewWorkerTap onNewWorkerTap;  // a tapped worker with no group, or a waiting newcomer

    eng::Ref<Worker> worker;

    void OnCreate() override;
    void Touch_Tap_onWorkerTap(eng::Entity* tapped);
};

}  // namespace game
