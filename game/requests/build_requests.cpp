/*
 * Assembles in code the objects behind worker requests: the group with its bubble and accept
 * marker, the worker with its tap object, and the components that run the deck. BuildRequests
 * creates the deck's components and registers two templates, whose functions build a group or a
 * worker. CreateWorkerGroupObject creates parts before the links that refer to them, so several
 * links are set only once the Worker_Group exists.
 */
#include "game/requests/build_requests.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/relogin_reorder.h"
#include "game/foundation/tags.h"
#include "game/presentation/tap_target.h"
#include "game/requests/auto_order.h"
#include "game/requests/auto_order_list.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/groups/work.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/requests/worker_group_hover_tap_from_worker.h"
#include "game/units/groups/worker_group_request_accept_hover.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/king.h"
#include "game/units/stamina.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/world/node_templates.h"

namespace game {
namespace {

// A radius of 0.5 around a centre 0.5 up covers the worker from its origin to a height of 1.
constexpr float kWorkerTapRadius = 0.5f;
const eng::Vec3 kWorkerTapCentre{0, 0, 0.5f};

// Nests the bubble as pivot, then body, with the picture, tap object and icons below the body, so
// that moving the body carries them all. The hover component receives references to the pivot, the
// tap object, the icon parent and each icon.
void BuildBubble(eng::World& world, eng::Entity& group, Worker_Group_Hover& hover) {
    eng::Entity& root = world.CreateEntity("Request Bubble", &group.transform());
    hover.pivotHover = &root;
    eng::Entity& body = world.CreateEntity("Bubble", &root.transform());
    body.transform().SetLocalPosition(kBubbleOverHeads);
    BubblePicture(body, "Bubble Sprite", "bubble_request", kBubbleOrder);
    eng::Entity& tap = world.CreateEntity("Tap", &body.transform());
    // The offsets add up: 1.2 for the body and 0.7 for the tap object put the sphere's centre 1.9
    // above the group, so with radius 0.7 it spans 1.2 to 2.6 when nothing is scaled.
    tap.transform().SetLocalPosition(kBubbleCentre);
    tap.SetTag(Tags::WorkerGroupBubble);
    tap.AddComponent<eng::SphereCollider>().SetRadius(kBubbleTapRadius);
    // The handler holds hover by reference, so the component must outlive it; the tap object hangs
    // below the group that carries hover.
    tap.AddComponent<Tap_Target>().Route(hover, [&hover] { hover.OnBubbleTap(); });
    hover.objTapListener = &tap;
    eng::Entity& icons = world.CreateEntity("Request Action", &body.transform());
    icons.transform().SetLocalPosition(kBubbleCentre);
    hover.objRequestAction = &icons;
    // One icon per kind of request.
    const std::pair<eng::Ref<eng::Entity>*, const char*> kinds[] = {
        {&hover.objHoverWood, "request_cut"},       {&hover.objHoverStone, "request_mine"},
        {&hover.objHoverFood, "request_harvest"},   {&hover.objHoverBuilder, "request_build"},
        {&hover.objHoverFarmer, "request_farm"},    {&hover.objHoverHunter, "request_hunt"},
        {&hover.objHoverBirth, "request_birth"},    {&hover.objHoverHeal, "request_heal"},
        {&hover.objHoverRest, "request_rest"}};
    // Each slot is the address of a hover field, so the assignment in the loop fills that field,
    // while images gathers the same icons as one list.
    for (const auto& [slot, sprite] : kinds) {
        // One step above the bubble's own order, 41 against 40, so the icon is drawn over the
        // face.
        eng::SpriteRenderer& icon = BubblePicture(icons, sprite, sprite, kBubbleOrder + 1);
        // Icons start off, otherwise all nine kinds would lie on top of each other.
        icon.entity().SetActive(false);
        *slot = &icon.entity();
        hover.images.emplace_back(&icon);
    }
}

// Every worker's tap object: a tap on the worker opens its group's request.
void AddWorkerTap(Worker& worker) {
    eng::Entity& tap = worker.world().CreateEntity("Tap", &worker.transform());
    tap.transform().SetLocalPosition(kWorkerTapCentre);
    tap.SetTag(Tags::WorkerTap);
    auto& target = tap.AddComponent<eng::SphereCollider>();
    target.SetRadius(kWorkerTapRadius);
    // Taps find it by ray; a trigger it walks through has nothing to tell it.
    target.SetQueryOnly(true);
    auto& receiver = tap.AddComponent<Worker_Group_Hover_Tap_From_Worker>();
    receiver.worker = &worker;
    tap.AddComponent<Tap_Target>().Route(receiver, [&receiver] { receiver.OnWorkerTap(); });
}

}  // namespace

eng::SpriteRenderer& BubblePicture(eng::Entity& parent, const char* name, const char* sprite, int order) {
    eng::World& w = parent.world();
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& library = w.Service<eng::SpriteLibrary>();
    // The library is asked first, so an unknown name yields a renderer without a sprite instead of
    // a lookup for something it does not hold.
    auto& r = e.AddComponent<eng::SpriteRenderer>(library.Contains(sprite) ? library.Find(sprite) : nullptr);
    r.sortingLayerName = kNodeSortingLayer;
    r.sortingOrder = order;
    return r;
}

Worker_Group& CreateWorkerGroupObject(eng::World& world, eng::Transform* parent) {
    eng::Entity& e = world.CreateEntity(King::kWorkerGroupTemplate, parent);
    e.AddComponent<Work>();
    e.AddComponent<Worker_Group_Work_Holder>();
    auto& accept = e.AddComponent<Worker_Group_Request_Accept_Hover>();
    eng::Entity& marker = world.CreateEntity("Accept Marker", &e.transform());
    accept.toMove = &marker;
    // Placed under the marker, so it moves with the marker and is off while the marker is off.
    accept.objHover = &world.CreateEntity("Hover", &marker.transform());
    marker.SetActive(false);
    auto& hover = e.AddComponent<Worker_Group_Hover>();
    BuildBubble(world, e, hover);
    // Called once the bubble's parts exist, since they are what hover refers to.
    hover.TurnOffHover();
    // Serve listens to an event of hover, so hover has to be there first.
    e.AddComponent<Auto_Order>().Serve(hover);
    auto& ads = e.AddComponent<Worker_Group_Ads>();
    // The components above were added without their group; the lines below hand it to them.
    auto& group = e.AddComponent<Worker_Group>();
    accept.worker_Group = &group;
    hover.Serve(group);
    ads.worker_Group = &group;
    e.AddComponent<Stamina>().workerGroup = &group;
    group.toParent = &world.CreateEntity("Workers", &e.transform());
    return group;
}

void BuildRequests(eng::World& world) {
    world.CreateEntity("Deck_Step_Runner").AddComponent<Deck_Step_Runner>();
    world.CreateEntity("Auto_Order_List").AddComponent<Auto_Order_List>();
    world.CreateEntity("ReLogin_ReOrder").AddComponent<ReLogin_ReOrder>();
    // Registered without a parent: the function builds the group in the world it is given and
    // leaves the parent null.
    world.RegisterTemplate(King::kWorkerGroupTemplate,
                           [](eng::World& w) -> eng::Entity& { return CreateWorkerGroupObject(w).entity(); });
    // The units' worker with the requests' tap companion.
    world.RegisterTemplate(kWorkerTemplate, [](eng::World& w) -> eng::Entity& {
        Worker& worker = CreateWorkerObject(w);
        AddWorkerTap(worker);
        return worker.entity();
    });
}

}  // namespace game
