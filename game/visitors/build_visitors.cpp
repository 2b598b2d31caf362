#include "game/visitors/build_visitors.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/presentation/pooling_returner.h"
#include "game/requests/auto_order.h"
#include "game/requests/build_requests.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"

namespace game {
namespace {

// Drawn like a group's request bubble, with the newcomer icon as its face.
eng::Entity& CreateBubble(eng::World& world) {
    eng::Entity& e = world.CreateEntity(Wandering_Worker_Bubble_Pooling::kTemplate);
    auto& bubble = e.AddComponent<Wandering_Worker_Bubble>();
    bubble.pooling_Returner = &e.AddComponent<Pooling_Returner>();
    eng::Entity& root = world.CreateEntity("Bubble", &e.transform());
    root.transform().SetLocalPosition(kBubbleOverHeads);
    bubble.objBubble = &root;
    BubblePicture(root, "Bubble Sprite", "bubble_request", kBubbleOrder);
    eng::Entity& face = world.CreateEntity("New Worker", &root.transform());
    face.transform().SetLocalPosition(kBubbleCentre);
    bubble.objNewWorkerNormalBubble = &face;
    bubble.workerIcon = &BubblePicture(face, "Worker Icon", "icon_worker", kBubbleOrder + 1);
    eng::Entity& tap = world.CreateEntity("Tap", &face.transform());
    tap.SetTag(Tags::WanderingWorkerBubble);
    tap.AddComponent<eng::SphereCollider>().SetRadius(kBubbleTapRadius);
    bubble.objNormalTapListener = &tap;
    e.AddComponent<Auto_Order>().ServeNewWorker(
        bubble.onAutoOrder, [&bubble] { return bubble.IsBubbleEnable(); },
        [&bubble] { bubble.OnNewWorkerBtnTap(true); });
    return e;
}

}  // namespace

void BuildVisitors(eng::World& world) {
    world.RegisterTemplate(Wandering_Worker_Bubble_Pooling::kTemplate, CreateBubble);
    world.CreateEntity("Wandering_Worker_Bubble_Pooling").AddComponent<Wandering_Worker_Bubble_Pooling>();
    eng::Entity& spawner = world.CreateEntity("Wandering_Worker");
    auto& agent = spawner.AddComponent<eng::NavAgent>();
    spawner.AddComponent<Wandering_Worker>().agent = &agent;
    world.CreateEntity("Dailyman_Controller").AddComponent<Dailyman_Controller>();
}

}  // namespace game
