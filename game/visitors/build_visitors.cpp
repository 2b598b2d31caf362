/*
 * Registers the two bubble templates and creates the entities that run the visits. Both bubbles
 * are put together from the same helpers: Face makes a picture with its tap target, and Plate
 * makes the backing for a text or a bar. The creators store the finished parts in the bubble
 * component's references, through which its code reaches them. BuildVisitors also hands the
 * controllers that need one a NavAgent on their own entity.
 */
#include "game/visitors/build_visitors.h"

#include "engine/nav/nav_agent.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/presentation/label_text.h"
#include "game/presentation/pooling_returner.h"
#include "game/presentation/tap_target.h"
#include "game/requests/auto_order.h"
#include "game/requests/build_requests.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/emergency_fund.h"
#include "game/visitors/iap_worker_spawner.h"
#include "game/visitors/review_man_bubble.h"
#include "game/visitors/review_man_controller.h"
#include "game/visitors/rewarded_request_controller.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "game/visitors/wiseman_controller.h"
#include "game/visitors/wiseman_healing_controller.h"
#include "game/visitors/wiseman_speed_controller.h"

namespace game {
namespace {

constexpr eng::Vec3 kPlateOverBubble{0, 0, 1.35f};  // a face's countdown or day, over the bubble
constexpr eng::Vec2 kPlateSize{120, 34};
constexpr float kPlateFontSize = 26;
// The bar's margin inside the plate: a 120 by 34 plate leaves a bar of 114 by 28.
constexpr float kFillInset = 3;
constexpr eng::Color kPlateColor{0.08f, 0.10f, 0.14f, 0.72f};
constexpr eng::Color kPlateText{1, 0.97f, 0.9f, 1};
constexpr eng::Vec3 kGiftOffset{0.32f, 0.01f, -0.2f};  // the advice wise man's gift, low right of his face

// A small world-space plate over the bubble.
eng::Entity& Plate(eng::World& world, eng::Entity& face, const char* name) {
    eng::Entity& e = world.CreateEntity(name, &face.transform());
    // The plate hangs under the face, which itself sits at kBubbleCentre; taking the centre off
    // again puts the plate at kPlateOverBubble as measured from the bubble's root.
    e.transform().SetLocalPosition(kPlateOverBubble - kBubbleCentre);
    e.AddComponent<eng::Canvas>().mode = eng::CanvasMode::WorldSpace;
    // No rect is added here, so this relies on one being present once the Canvas is on the entity;
    // keep the size after the Canvas.
    e.GetComponent<eng::UIRect>()->sizeDelta = kPlateSize;
    e.AddComponent<eng::Image>().color = kPlateColor;
    return e;
}

// The text starts empty and is returned so that the caller can store it in the bubble.
eng::Text& PlateText(eng::World& world, eng::Entity& face, const char* name) {
    eng::Entity& plate = Plate(world, face, name);
    eng::Entity& label = world.CreateEntity("Text", &plate.transform());
    label.AddComponent<eng::UIRect>().Stretch();
    return AddText(label, "", kPlateFontSize, eng::Alignment::MiddleCenter, kPlateText);
}

// A stay's bar, full at arrival.
eng::Image& PlateFill(eng::World& world, eng::Entity& face, const char* name) {
    eng::Entity& plate = Plate(world, face, name);
    eng::Entity& bar = world.CreateEntity("Fill", &plate.transform());
    auto& rect = bar.AddComponent<eng::UIRect>();
    rect.Stretch();
    rect.SetOffsetMin({kFillInset, kFillInset});
    rect.SetOffsetMax({-kFillInset, -kFillInset});
    auto& fill = bar.AddComponent<eng::Image>();
    auto& library = world.Service<eng::SpriteLibrary>();
    // Without this sprite in the library the image keeps its default look, and the fill method is
    // set all the same.
    if (library.Contains("bar_fill")) fill.sprite = library.Find("bar_fill");
    fill.fillMethod = eng::FillMethod::Horizontal;
    return fill;
}

// Plain pointers for wiring only, used while the bubble is being built; what must last is copied
// into the bubble's own references.
struct Face_Parts {
    eng::Entity* face;
    eng::Entity* tap;
    eng::SpriteRenderer* icon;
};

// One face of the bubble: its picture and its tap target, hidden until chosen.
Face_Parts Face(eng::World& world, eng::Entity& root, const char* name, const char* sprite, const char* tag) {
    eng::Entity& face = world.CreateEntity(name, &root.transform());
    face.transform().SetLocalPosition(kBubbleCentre);
    // Sorting goes in steps: the bubble's sprite at kBubbleOrder, a face's picture one above it,
    // the gift two above.
    eng::SpriteRenderer& icon = BubblePicture(face, "Icon", sprite, kBubbleOrder + 1);
    eng::Entity& tap = world.CreateEntity("Tap", &face.transform());
    tap.SetTag(tag);
    tap.AddComponent<eng::SphereCollider>().SetRadius(kBubbleTapRadius);
    // The picture, the tap target and any plate added later are children of the face, so this one
    // switch hides them all and stops hidden faces from taking taps.
    face.SetActive(false);
    return {&face, &tap, &icon};
}

// Drawn like a group's request bubble, with one face per kind of visit.
eng::Entity& CreateBubble(eng::World& world) {
    eng::Entity& e = world.CreateEntity(Wandering_Worker_Bubble_Pooling::kTemplate);
    auto& bubble = e.AddComponent<Wandering_Worker_Bubble>();
    bubble.pooling_Returner = &e.AddComponent<Pooling_Returner>();
    eng::Entity& root = world.CreateEntity("Bubble", &e.transform());
    root.transform().SetLocalPosition(kBubbleOverHeads);
    // Every face hangs under this root, so the whole bubble can be shown or hidden through it,
    // apart from which face is chosen.
    bubble.objBubble = &root;
    BubblePicture(root, "Bubble Sprite", "bubble_request", kBubbleOrder);

    using B = Wandering_Worker_Bubble;
    // One row per kind of visit. The last two columns are pointers to members: they name the
    // bubble's fields that receive the face and its tap target, so a single loop can wire all the
    // kinds. A new kind needs both fields in Wandering_Worker_Bubble and a row here.
    struct Face_Row {
        const char* name;
        const char* sprite;
        const char* tag;
        eng::Ref<eng::Entity> B::*face;
        eng::Ref<eng::Entity> B::*tap;
    };
    const Face_Row faces[] = {
        {"New Worker", "icon_worker", Tags::WanderingWorkerBubble, &B::objNewWorkerNormalBubble, &B::objNormalTapListener},
        {"Offer Visitor", "visitor_offer", Tags::IAPWorkerBubble, &B::objNewWorkerIAPBubble, &B::objIAPTapListener},
        {"Merchant", "visitor_merchant", Tags::MerchantWorkerBubble, &B::objMerchantBubble, &B::objMerchantTapListener},
        {"Wiseman", "visitor_wiseman", Tags::WisemanWorkerBubble, &B::objWisemanBubble, &B::objWisemanTapListener},
        {"Wiseman Healer", "visitor_healer", Tags::WisemanHealBubble, &B::objWisemanHealBubble,
         &B::objWisemanHealTapListener},
        {"Wiseman Speed", "visitor_speed", Tags::WisemanSpeedBubble, &B::objWisemanSpeedBubble,
         &B::objWisemanSpeedTapListener},
        {"Dailyman", "visitor_daily", Tags::DailymanBubble, &B::objDailymanBubble, &B::objDailymanTapListener},
    };
    for (const Face_Row& row : faces) {
        const Face_Parts f = Face(world, root, row.name, row.sprite, row.tag);
        bubble.*row.face = f.face;
        bubble.*row.tap = f.tap;
        // The tap pointer is captured by value because f ends with each pass of the loop. The
        // bubble is captured by reference, which holds because the tap target is a descendant of
        // the bubble's own entity. OnBubbleTap receives the tapped entity, which tells it the kind
        // of visit.
        f.tap->AddComponent<Tap_Target>().Route(bubble, [&bubble, tap = f.tap] { bubble.OnBubbleTap(*tap); });
        // Only the newcomer's picture is kept for later use; the other faces' pictures are reached
        // by no field set here.
        if (row.face == &B::objNewWorkerNormalBubble) bubble.workerIcon = f.icon;
    }
    // These plates dereference the face fields, which are empty until the loop above has filled
    // them, so they must come after it.
    bubble.txtIAPTimer = &PlateText(world, *bubble.objNewWorkerIAPBubble, "Timer");
    bubble.txtMerchantTimer = &PlateText(world, *bubble.objMerchantBubble, "Timer");
    bubble.txtDailymanDayAmount = &PlateText(world, *bubble.objDailymanBubble, "Day");
    bubble.imgWisemanFill = &PlateFill(world, *bubble.objWisemanBubble, "Stay");
    bubble.imgWisemanHealerFill = &PlateFill(world, *bubble.objWisemanHealBubble, "Stay");
    bubble.imgWisemanSpeedFill = &PlateFill(world, *bubble.objWisemanSpeedBubble, "Stay");
    // The gift starts with the food picture at half size; its renderer is stored so that the
    // picture can follow the actual reward.
    eng::SpriteRenderer& gift = BubblePicture(*bubble.objWisemanBubble, "Gift", "icon_food", kBubbleOrder + 2);
    gift.transform().SetLocalPosition(kGiftOffset);
    gift.transform().SetLocalScale(0.5f);
    bubble.imgWisemanReward = &gift;

    // Auto_Order gets the bubble's event, a test for whether the bubble is enabled, and the action
    // that takes the newcomer. It sits on the same entity as the bubble, so the captured
    // references share its life.
    e.AddComponent<Auto_Order>().ServeNewWorker(
        bubble.onAutoOrder, [&bubble] { return bubble.IsBubbleEnable(); },
        [&bubble] { bubble.OnNewWorkerBtnTap(true); });
    return e;
}

// The reviewer's bubble: a face to tap and the bar of his stay.
eng::Entity& CreateReviewManBubble(eng::World& world) {
    eng::Entity& e = world.CreateEntity(ReviewManController::kBubbleTemplate);
    auto& bubble = e.AddComponent<ReviewManBubble>();
    // This root keeps its default position, whereas the visitors' bubble raises its root by
    // kBubbleOverHeads.
    eng::Entity& root = world.CreateEntity("Bubble", &e.transform());
    bubble.objBubble = &root;
    BubblePicture(root, "Bubble Sprite", "bubble_request", kBubbleOrder);
    const Face_Parts face = Face(world, root, "Reviewer", "emoji_idea", Tags::ReviewmanBubble);
    // Face returns its entity hidden, and with a single face there is no later choice to show it,
    // so it is switched on here.
    face.face->SetActive(true);
    bubble.imgFillAmount = &PlateFill(world, *face.face, "Stay");
    return e;
}

}  // namespace

void BuildVisitors(eng::World& world) {
    // The template is registered before its pool is created, so it is already known whenever the
    // pool first asks for it.
    world.RegisterTemplate(Wandering_Worker_Bubble_Pooling::kTemplate, CreateBubble);
    world.CreateEntity("Wandering_Worker_Bubble_Pooling").AddComponent<Wandering_Worker_Bubble_Pooling>();
    eng::Entity& spawner = world.CreateEntity("Wandering_Worker");
    auto& agent = spawner.AddComponent<eng::NavAgent>();
    spawner.AddComponent<Wandering_Worker>().agent = &agent;
    eng::Entity& daily = world.CreateEntity("Dailyman_Controller");
    auto& dailyman = daily.AddComponent<Dailyman_Controller>();
    dailyman.agent = &daily.AddComponent<eng::NavAgent>();
    // A child of the controller's entity that collects the spawned daily visitors; SpawnDailyman
    // moves each one under it.
    dailyman.toParent = &world.CreateEntity("Dailymans", &daily.transform());
    world.CreateEntity("Wiseman_Controller").AddComponent<Wiseman_Controller>();
    eng::Entity& healer = world.CreateEntity("Wiseman_Healing_Controller");
    auto& healing = healer.AddComponent<Wiseman_Healing_Controller>();
    healing.agent = &healer.AddComponent<eng::NavAgent>();
    eng::Entity& speeder = world.CreateEntity("Wiseman_Speed_Controller");
    auto& speed = speeder.AddComponent<Wiseman_Speed_Controller>();
    speed.agent = &speeder.AddComponent<eng::NavAgent>();
    world.CreateEntity("Emergency_Fund").AddComponent<Emergency_Fund>();
    world.CreateEntity("IAP_Worker_Spawner").AddComponent<IAP_Worker_Spawner>();
    world.CreateEntity("Rewarded_Request_Controller").AddComponent<Rewarded_Request_Controller>();
    world.RegisterTemplate(ReviewManController::kBubbleTemplate, CreateReviewManBubble);
    eng::Entity& reviewer = world.CreateEntity("ReviewManController");
    auto& reviews = reviewer.AddComponent<ReviewManController>();
    reviews.agent = &reviewer.AddComponent<eng::NavAgent>();
    reviews.bubbleSpawnParentTo = &world.CreateEntity("ReviewMan Bubbles", &reviewer.transform());
}

}  // namespace game
