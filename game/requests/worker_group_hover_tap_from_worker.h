#pragma once
// On each worker's tap object: a tap on the worker opens its group's request, or the newcomer's
// offer for a worker with no group yet; the camera glides to the worker either way.
#include <functional>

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
    using Handler = std::function<void()>;

    eng::Ref<Worker> worker;

    // The tap receiver on w's tap object; null for a body built without one.
    static Worker_Group_Hover_Tap_From_Worker* Of(Worker& w);

    // The visitor bubble that offers this worker: a tap on him with no group, or while he waits
    // as a newcomer, goes to it alone while it lives. The last bubble to offer him keeps it.
    void OfferedBy(eng::Component& bubble, Handler onTap);

    // A tap on this worker's tap target: its group's bubble opens the request.
    void OnWorkerTap();

private:
    eng::Ref<eng::Component> offeredBy;
    Handler onOfferTap;
};

}  // namespace game
