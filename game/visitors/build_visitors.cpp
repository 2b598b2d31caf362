#include "game/visitors/build_visitors.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/tags.h"
#include "game/presentation/pooling_returner.h"
#include "game/requests/auto_order.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "game/world/node_templates.h"

namespace game {
namespace {

// Drawn like a group's request bubble: over the heads, in world units at 100 pixels a unit.
const eng::Vec3 kBubbleOverHeads{0, 0, 1.2f};
const eng::Vec3 kBubbleCentre{0, 0.01f, 0.7f};
constexpr float kBubbleTapRadius = 0.7f;
constexpr int kBubbleOrder = 40;

eng::SpriteRenderer& Picture(eng::Entity& parent, const char* name, const char* sprite, int order) {
    eng::World& w = parent.world();
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& library = w.Service<eng::SpriteLibrary>();
    auto& r = e.AddComponent<eng::SpriteRenderer>(library.Contains(sprite) ? library.Find(sprite) : nullptr);
    r.sortingLayerName = kNodeSortingLayer;
    r.sortingOrder = order;
    return r;
}

eng::Entity& CreateBubble(eng::World& world) {
    eng::Entity& e = world.CreateEntity(Wandering_Worker_Bubble_Pooling::kTemplate);
    auto& bubble = e.AddComponent<Wandering_Worker_Bubble>();
    bubble.pooling_Returner = &e.AddComponent<Pooling_Returner>();
    eng::Entity& root = world.CreateEntity("Bubble", &e.transform());
    root.transform().SetLocalPosition(kBubbleOverHeads);
    bubble.objBubble = &root;
    Picture(root, "Bubble Sprite", "bubble_request", kBubbleOrder);
    eng::Entity& face = world.CreateEntity("New Worker", &root.transform());
    face.transform().SetLocalPosition(kBubbleCentre);
    bubble.objNewWorkerNormalBubble = &face;
    bubble.workerIcon = &Picture(face, "Worker Icon", "icon_worker", kBubbleOrder + 1);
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
}

}  // namespace game
