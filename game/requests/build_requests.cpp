#include "game/requests/build_requests.h"

#include "game/requests/deck_step_runner.h"
#include "game/requests/work.h"
#include "game/requests/worker_group.h"
#include "game/requests/worker_group_request_accept_hover.h"
#include "game/requests/worker_group_work_holder.h"

namespace game {

Worker_Group& CreateWorkerGroupObject(eng::World& world, eng::Transform* parent) {
    eng::Entity& e = world.CreateEntity(kWorkerGroupTemplate, parent);
    e.AddComponent<Work>();
    e.AddComponent<Worker_Group_Work_Holder>();
    auto& hover = e.AddComponent<Worker_Group_Request_Accept_Hover>();
    eng::Entity& marker = world.CreateEntity("Accept Marker", &e.transform());
    hover.toMove = &marker;
    hover.objHover = &world.CreateEntity("Hover", &marker.transform());
    marker.SetActive(false);
    auto& group = e.AddComponent<Worker_Group>();
    hover.worker_Group = &group;
    group.toParent = &world.CreateEntity("Workers", &e.transform());
    return group;
}

void BuildRequests(eng::World& world) {
    world.CreateEntity("Deck_Step_Runner").AddComponent<Deck_Step_Runner>();
    world.RegisterTemplate(kWorkerGroupTemplate,
                           [](eng::World& w) -> eng::Entity& { return CreateWorkerGroupObject(w).entity(); });
}

}  // namespace game
