/*
 * Builds workers, hunters, beasts, projectiles and timer plates in code, creating each entity with
 * its children and wiring the components to one another. RegisterUnitTemplates ties these builders
 * to template names, so that a spawn by name runs them. A hunter is a complete worker with
 * fighting parts added; a beast has its own body but shares those fighting parts. Order matters
 * inside the builders, since later parts take pointers to earlier ones, read their size or find
 * them with GetComponent. DressWorker is a separate step that gives a built worker its picture and
 * colour.
 */
#include "game/units/unit_templates.h"

#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/color_by_code.h"
#include "game/foundation/game_database.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/tags.h"
#include "game/presentation/label_text.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/beasts/beast_parts.h"
#include "game/units/beasts/beast_projectile.h"
#include "game/units/beasts/hunter.h"
#include "game/unit_framework/action_timer.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/unit_framework/object_facing.h"
#include "game/unit_framework/object_plate.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/unit_framework/unit_animations.h"
#include "game/presentation/fade_animation.h"
#include "game/presentation/message_bubble.h"
#include "game/units/worker_hurt.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/units/worker_birth.h"
#include "game/units/worker_command.h"
#include "game/units/worker_parts.h"
#include "game/units/worker_roles.h"
#include "game/units/worker_tick.h"
#include "game/units/worker_wiseman.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/node_templates.h"
#include "game/world/red_sprite.h"
#include "game/world/resource_scale_animation.h"

namespace game {
namespace {

// Shadow, body and plate all use this one layer, so their order numbers 1, 2 and 3 decide what
// covers what within a figure.
constexpr const char* kFigureLayer = "Human";
constexpr float kPlateHeight = 1.6f;
// Bars stand just above a figure's head (a worker's picture reaches 1.15 up) and the tick above
// the bar; the hit-point bar is a thin framed strip a figure wide.
constexpr float kHpBarHeight = 1.4f;
// Added above the picture's top by OverPicture, in map units like the heights here, not in the
// canvas units of the sizes.
constexpr float kBarGap = 0.25f;
// At 100 interface units to a map unit this strip is 1 unit wide and 0.18 high.
constexpr eng::Vec2 kHpBarSize{100, 18};
constexpr float kHpBarInset = 3;
constexpr float kTickHeight = 1.85f;
constexpr eng::Vec2 kTickSize{60, 60};
constexpr float kEmojiHeight = 2.3f;
constexpr eng::Vec2 kEmojiSize{70, 70};
// The work-in-progress label: a plate with the text over a framed bar.
constexpr eng::Vec2 kTimerSize{240, 84};
constexpr float kTimerFontSize = 30;
constexpr float kTimerBarInset = 4;
constexpr eng::Color kTimerPlate{0.08f, 0.10f, 0.14f, 0.72f};
constexpr eng::Color kTimerText{1, 0.97f, 0.9f, 1};
constexpr float kTakeDamageHeight = 0.8f;
// Both tints are handed to Red_Sprite, the worker's with hurt and tired colours, the beast's with
// the hurt colour only.
constexpr eng::Color kHurtColor{1, 0.42f, 0.42f, 1};
constexpr eng::Color kTiredColor{0.62f, 0.62f, 0.66f, 1};
constexpr eng::Color kTickColor{0.36f, 0.85f, 0.32f, 1};
constexpr eng::Color kShadowColor{0, 0, 0, 0.25f};
constexpr float kShadowSquash = 0.3f;  // a beast's shadow is its own picture, flattened
constexpr float kBodyTouchRadius = 0.3f;
constexpr float kBeastBodyRadius = 0.5f;
constexpr float kBeastRevealerRadius = 1.5f;

// Makes the picture a child of its own, so it can be moved, flattened or switched off without
// touching the unit's root, where the agent and most components sit.
eng::SpriteRenderer& Picture(eng::World& w, eng::Entity& parent, const char* name, int order) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::SpriteRenderer>();
    r.sortingLayerName = kFigureLayer;
    r.sortingOrder = order;
    return r;
}

// A dark framed bar with a green fill inside, filling parent; returns the fill.
eng::Image& FramedBar(eng::World& w, eng::Entity& parent, float inset) {
    eng::Entity& frame = w.CreateEntity("Frame", &parent.transform());
    frame.AddComponent<eng::UIRect>().Stretch();
    auto& library = w.Service<eng::SpriteLibrary>();
    frame.AddComponent<eng::Image>().sprite = library.Find("bar_frame");
    eng::Entity& bar = w.CreateEntity("Fill", &frame.transform());
    auto& rect = bar.AddComponent<eng::UIRect>();
    rect.Stretch();
    // The offsets pull the fill in from each edge of the frame: an inset of 3 on the 100 by 18
    // strip leaves 94 by 12.
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    auto& fill = bar.AddComponent<eng::Image>();
    fill.sprite = library.Find("bar_fill");
    // Horizontal filling lets the owner show progress by changing the fill amount alone, with no
    // change to the rectangle.
    fill.fillMethod = eng::FillMethod::Horizontal;
    return fill;
}

// A world-space canvas of the given size (interface units, 100 to a map unit) over the figure,
// hidden until asked for.
eng::Entity& OverHead(eng::World& w, eng::Entity& parent, const char* name, float height, eng::Vec2 size) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    e.transform().SetLocalPosition({0, height, 0});
    e.AddComponent<eng::Canvas>().mode = eng::CanvasMode::WorldSpace;
    // No UIRect is added here: the lookup counts on the canvas having brought one along, so the
    // canvas must be added first.
    e.GetComponent<eng::UIRect>()->sizeDelta = size;
    // Only this canvas entity is switched off; children added to it afterwards stay hidden with it
    // and appear once it is switched on.
    e.SetActive(false);
    return e;
}

// Where a bar stands over a figure: a little above the top of its picture.
float OverPicture(const eng::SpriteRenderer& body) {
    // The pivot is the picture's origin on the figure, so only the part above it counts. A sprite
    // 200 pixels high at 100 pixels per unit with its pivot at 0.25 reaches 1.5 up, and the bar
    // stands at 1.75. Without a usable sprite the fixed height is used.
    const eng::Sprite* sprite = body.sprite.get();
    if (!sprite || sprite->pixelsPerUnit <= 0) return kHpBarHeight;
    return sprite->rect.height / sprite->pixelsPerUnit * (1 - sprite->pivot.y) + kBarGap;
}

// The HP bar, the tick, the tints and the parts hidden inside a house.
void AddInjuryParts(eng::World& w, eng::Entity& e, eng::SpriteRenderer& body) {
    eng::Entity& bar = OverHead(w, e, "HP", kHpBarHeight, kHpBarSize);
    // The component goes on the unit itself and not on the bar, which starts inactive; it keeps a
    // reference to the bar and to the fill.
    auto& hud = e.AddComponent<Worker_HP_HUD>();
    hud.objHpHUD = &bar;
    hud.imgHpFill = &FramedBar(w, bar, kHpBarInset);

    eng::Entity& tickMark = OverHead(w, e, "Tick", kTickHeight, kTickSize);
    eng::Entity& label = w.CreateEntity("Mark", &tickMark.transform());
    label.AddComponent<eng::UIRect>().Stretch();
    auto& text = label.AddComponent<eng::Text>();
    text.text = "\u2713";
    // The mark's size is tied to the canvas height, so a change of kTickSize scales both together.
    text.fontSize = kTickSize.y;
    text.alignment = eng::Alignment::MiddleCenter;
    text.color = kTickColor;
    e.AddComponent<Worker_Tick>().objTick = &tickMark;

    auto& tint = e.AddComponent<Red_Sprite>();
    // Only the body is listed, so the name plate and the bars keep their own colours while the
    // figure is tinted.
    tint.spriteRenderers.emplace_back(&body);
    tint.redColor = kHurtColor;
    tint.greyColor = kTiredColor;
    e.AddComponent<Fade_Animation>().spriteRenderers.emplace_back(&body);

    eng::Entity& aim = w.CreateEntity("TakeDamagePosition", &e.transform());
    aim.transform().SetLocalPosition({0, kTakeDamageHeight, 0});
    auto& hurt = e.AddComponent<Worker_Hurt>();
    hurt.takeDamagePosition = &aim;
    // The list holds the body picture and not the root, so turning its entries off hides the
    // figure while the unit's components stay active. CreateWorkerObject later copies this list
    // for births, so anything added here is hidden then too.
    hurt.objsToTurnOff.emplace_back(&body.entity());
}

// The mood bubble over the head, shown when a newcomer is sent away.
void AddEmojiBubble(eng::World& w, eng::Entity& e, Worker& worker) {
    eng::Entity& bubble = OverHead(w, e, "Emoji", kEmojiHeight, kEmojiSize);
    eng::Entity& icon = w.CreateEntity("Icon", &bubble.transform());
    icon.AddComponent<eng::UIRect>().Stretch();
    // The mood component sits on the bubble, which starts inactive, so the worker keeps a direct
    // reference to reach it.
    auto& mood = bubble.AddComponent<Emoji_Bubble>();
    mood.imgs.emplace_back(&icon.AddComponent<eng::Image>());
    mood.IdleEmoji.icon = "emoji_idle";
    mood.SadEmoji.icon = "emoji_sad";
    worker.emoji_Bubble = &mood;
}

// Null without a holder or a database; the callers here test for it, so units can still be built
// without design data.
const Game_Database* Database() {
    const Scriptable_Object_Holder* h = Scriptable_Object_Holder::Get();
    return h ? h->m_GameDatabase() : nullptr;
}

// The fighting command, the HP bar and the projectile template of a unit that fights.
void AddFightParts(eng::World& w, eng::Entity& e, Beast& unit, float barHeight) {
    // The unit is passed as a Beast, which lets a hunter and a real beast share this setup. A
    // hunter thus carries two bars at the same height, the worker's and this one, and both start
    // hidden.
    e.AddComponent<Beast_Command>().beast = &unit;
    auto& hud = e.AddComponent<Beast_HUD>();
    eng::Entity& bar = OverHead(w, e, "Beast HP", barHeight, kHpBarSize);
    hud.objHpHUD = &bar;
    hud.imgHpFill = &FramedBar(w, bar, kHpBarInset);
    unit.beast_HUD = &hud;
    // This is the name of a template, not an object: RegisterUnitTemplates registers the builder
    // under the same name, and the two must stay equal.
    unit.objProjectile = kProjectileTemplate;
}

// Hidden under the fog until a passing worker, a shown neighbour or an attack shows it; its
// revealer records its key once shown.
void AddBeastFogParts(eng::World& w, eng::Entity& e, Beast& beast) {
    e.SetLayer(Layers::FogObject);
    auto& reach = e.AddComponent<eng::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(kBeastBodyRadius);
    // Body and shadow are passed together so that the fog treats them as one figure. Both must
    // already be set on the beast, which is why CreateBeastObject calls this last.
    Fog_Parts fog = AddFogParts(w, e, reach, {beast.spriteRenderer, beast.spriteRendererShadow}, nullptr, kBeastRevealerRadius);
    fog.revealer.beast = &beast;
    beast.fog_Of_War_Object_SetActive = &fog.fog;
}

}  // namespace

// Starts from a finished worker and adds a Hunter to the same entity, so both components share one
// body, agent and set of injury parts. The beast's fog parts are not added.
Hunter& CreateHunterObject(eng::World& w, eng::Transform* parent) {
    Worker& worker = CreateWorkerObject(w, parent);
    eng::Entity& e = worker.entity();
    e.SetName("Hunter");
    Hunter& hunter = e.AddComponent<Hunter>();
    hunter.worker = &worker;
    const Game_Database* db = Database();
    // Without a database the hunter is still built, but with null beast data.
    hunter.beast_Data = db ? db->GetBeastData(kHunterBeastData) : nullptr;
    hunter.spriteRenderer = worker.spriteRenderer;
    // These lookups find what CreateWorkerObject put on the root. For a hunter the damage
    // animation sits there, whereas a beast has it on its body picture.
    hunter.take_Damage_Animation = e.GetComponent<Take_Damage_Animation>();
    hunter.red_Sprite = e.GetComponent<Red_Sprite>();
    if (const Worker_Hurt* hurt = e.GetComponent<Worker_Hurt>()) hunter.takeDamagePosition = hurt->takeDamagePosition;
    AddFightParts(w, e, hunter, kHpBarHeight);
    return hunter;
}

// Null data is allowed: the result is a beast named "Beast" with no picture, its bar at the fixed
// height.
Beast& CreateBeastObject(eng::World& w, const Beast_Data* data, eng::Transform* parent) {
    eng::Entity& e = w.CreateEntity(data ? data->title : std::string("Beast"), parent);
    e.AddComponent<eng::NavAgent>();
    eng::SpriteRenderer& shadow = Picture(w, e, "Shadow", 1);
    eng::SpriteRenderer& body = Picture(w, e, unit_animations::kBodyPath, 2);
    auto& sprites = w.Service<eng::SpriteLibrary>();
    // The picture must be set before the shadow copies it and before OverPicture measures it;
    // otherwise the shadow would be empty and the bar would stand at the fallback height.
    if (data && sprites.Contains(data->icon)) body.sprite = sprites.Find(data->icon);
    shadow.sprite = body.sprite;
    shadow.color = kShadowColor;
    // Only the height shrinks: a picture 2 units high casts a shadow 0.6 high at full width.
    shadow.entity().transform().SetLocalScale(eng::Vec3{1, kShadowSquash, 1});
    auto& animator = e.AddComponent<eng::Animator>(unit_animations::Controller("Beast"));
    animator.cullUnseenPose = true;  // its clips move only the picture, which only the draw reads
    Beast& beast = e.AddComponent<Beast>();
    beast.beast_Data = data;
    beast.spriteRenderer = &body;
    beast.spriteRendererShadow = &shadow;
    AddFightParts(w, e, beast, OverPicture(body));
    e.AddComponent<Beast_Movement>().agent = e.GetComponent<eng::NavAgent>();
    e.AddComponent<Beast_Animation>().animator = &animator;
    e.AddComponent<Beast_Facing>().spriteRenderer = &body;
    e.AddComponent<Beast_Plate>();
    // Added to the body's entity, not the root, so it sits beside the picture and apart from the
    // agent that moves the beast.
    beast.take_Damage_Animation = &body.entity().AddComponent<Take_Damage_Animation>();
    eng::Entity& aim = w.CreateEntity("TakeDamagePosition", &e.transform());
    aim.transform().SetLocalPosition({0, kTakeDamageHeight, 0});
    beast.takeDamagePosition = &aim;
    auto& tint = e.AddComponent<Red_Sprite>();
    tint.spriteRenderers.emplace_back(&body);
    tint.redColor = kHurtColor;
    beast.red_Sprite = &tint;
    AddBeastFogParts(w, e, beast);
    return beast;
}

// Builds one body that can serve every worker role: the parts for work, injury, birth, exploring,
// visiting and temporary groups are all added here, whatever the worker will become. The picture
// and colour come later, from DressWorker.
Worker& CreateWorkerObject(eng::World& w, eng::Transform* parent) {
    eng::Entity& e = w.CreateEntity("Worker", parent);
    e.AddComponent<eng::NavAgent>();
    // The body the fog hears: a node it walks into shows, a fog tile it enters starts.
    e.SetTag(Tags::Worker);
    // A trigger reports contact without pushing, so the body sets off what it touches while the
    // nav agent alone steers it.
    auto& touch = e.AddComponent<eng::SphereCollider>();
    touch.SetTrigger(true);
    touch.SetRadius(kBodyTouchRadius);
    eng::SpriteRenderer& body = Picture(w, e, unit_animations::kBodyPath, 2);
    eng::SpriteRenderer& plate = Picture(w, e, "Plate", 3);
    plate.entity().transform().SetLocalPosition({0, kPlateHeight, 0});
    auto& animator = e.AddComponent<eng::Animator>(unit_animations::Controller("Worker"));
    animator.cullUnseenPose = true;  // its clips move only the picture, which only the draw reads
    Worker& worker = e.AddComponent<Worker>();
    worker.spriteRenderer = &body;
    // The revealer is a child of the unit, so the cleared spot follows the worker as it walks.
    worker.fog_Of_War_Revealer = &w.CreateEntity("Revealer", &e.transform()).AddComponent<Fog_Of_War_Revealer>();
    e.AddComponent<Worker_Command>();
    e.AddComponent<Worker_Movement>().agent = e.GetComponent<eng::NavAgent>();
    e.AddComponent<Worker_Animation>().animator = &animator;
    e.AddComponent<Worker_Facing>().spriteRenderer = &body;
    auto& platePart = e.AddComponent<Worker_Plate>();
    platePart.spriteRenderer = &plate;
    platePart.objPlate = &plate.entity();
    // Must come before the birth part below, which looks up Worker_Hurt and copies its list.
    AddInjuryParts(w, e, body);
    AddEmojiBubble(w, e, worker);
    auto& birth = e.AddComponent<Worker_Birth>();
    birth.worker = &worker;
    // This is a copy, so entries added to the hurt list later will not be hidden during a birth.
    if (const Worker_Hurt* hurt = e.GetComponent<Worker_Hurt>()) birth.objsToTurnOff = hurt->objsToTurnOff;
    e.AddComponent<Worker_Pregnant>();
    // The find an explorer brings out of a dungeon.
    auto& library = w.Service<eng::SpriteLibrary>();
    e.AddComponent<Worker_Explorer>().purpleBoxSprite =
        library.Contains("request_explore") ? library.Find("request_explore") : nullptr;
    // The visitor roles, all off until a spawner switches one on; they share the grow-in.
    auto& grow = e.AddComponent<Resource_Scale_Animation>();
    e.AddComponent<Worker_IAP>().resource_Scale_Animation = &grow;
    e.AddComponent<Worker_Merchant>().resource_Scale_Animation = &grow;
    e.AddComponent<Worker_Dailyman>().resource_Scale_Animation = &grow;
    // Unlike the three roles above it, this one is given no grow-in animation.
    e.AddComponent<Worker_Wiseman>();
    e.AddComponent<Worker_Temporary_Group>();
    e.AddComponent<Take_Damage_Animation>();
    return worker;
}

// The worker's own data wins over the type argument, which serves only as a fallback when there is
// none. The colour code is stored even when there is no body to paint.
void DressWorker(Worker& worker, Worker_Group_Type type, const std::string& colorCode) {
    worker.colorCode = colorCode;
    eng::SpriteRenderer* body = worker.spriteRenderer.get();
    if (!body) return;
    // A visitor wears its role's look, which the class table does not hold.
    const Worker_Data* data = worker.m_WorkerData();
    if (!data) {
        const Scriptable_Object_Holder* h = worker.m_ScriptableObjectHolder();
        const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
        data = db ? db->GetWorkerByType(type) : nullptr;
    }
    // Without data from either source the picture stays as it was.
    if (data) body->sprite = worker.world().Service<eng::SpriteLibrary>().Find(data->iconClass);
    // An empty code leaves the present colour alone, so dressing a worker again without a code
    // does not clear an earlier tint.
    if (!colorCode.empty()) body->color = Color_By_Code::GetColor(colorCode);
}

// Call this once the design data is in place: the beast names are read from the database now, and
// without it only the worker, hunter, projectile and timer templates are registered.
void RegisterUnitTemplates(eng::World& world) {
    world.RegisterTemplate(kWorkerTemplate, [](eng::World& w) -> eng::Entity& { return CreateWorkerObject(w).entity(); });
    world.RegisterTemplate(kHunterTemplate, [](eng::World& w) -> eng::Entity& { return CreateHunterObject(w).entity(); });
    world.RegisterTemplate(kProjectileTemplate, [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity(kProjectileTemplate);
        e.AddComponent<Beast_Projectile>();
        return e;
    });
    if (const Game_Database* db = Database()) {
        for (const Beast_Prefab& p : db->beastPrefabs) {
            if (!p.hasBeast) continue;
            // The id is copied into the builder, so it does not depend on the database row that
            // the loop is reading.
            const std::string uid = p.beastDataUid;
            world.RegisterTemplate(p.name, [uid](eng::World& w) -> eng::Entity& {
                // The database is asked again at each spawn, so a beast gets the data current at
                // that moment, or null if none is there.
                const Game_Database* d = Database();
                return CreateBeastObject(w, d ? d->GetBeastData(uid) : nullptr).entity();
            });
        }
    } else {
        eng::Log::Warning("RegisterUnitTemplates >> no design database: no beast templates");
    }
    world.RegisterTemplate(Action_Timer_Pooling::kTemplate, [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity(Action_Timer_Pooling::kTemplate);
        e.AddComponent<eng::Canvas>().mode = eng::CanvasMode::WorldSpace;
        e.GetComponent<eng::UIRect>()->sizeDelta = kTimerSize;
        e.AddComponent<eng::Image>().color = kTimerPlate;
        auto& timer = e.AddComponent<Action_Timer>();
        eng::Entity& label = w.CreateEntity("Label", &e.transform());
        auto& labelRect = label.AddComponent<eng::UIRect>();
        // With a zero sizeDelta the anchors alone set the size: the label takes the upper 55
        // percent of the plate, about 46 of its 84 units.
        labelRect.anchorMin = {0, 0.45f};
        labelRect.anchorMax = {1, 1};
        labelRect.sizeDelta = {};
        timer.txt = &AddText(label, "", kTimerFontSize, eng::Alignment::MiddleCenter, kTimerText);
        eng::Entity& bar = w.CreateEntity("Bar", &e.transform());
        auto& barRect = bar.AddComponent<eng::UIRect>();
        // The bar spans 0.06 to 0.94 of the width and 0.12 to 0.42 of the height, about 211 by 25
        // units, and ends just below the label, which starts at 0.45.
        barRect.anchorMin = {0.06f, 0.12f};
        barRect.anchorMax = {0.94f, 0.42f};
        barRect.sizeDelta = {};
        timer.imgFillAmount = &FramedBar(w, bar, kTimerBarInset);
        return e;
    });
}

}  // namespace game
