#include "game/units/unit_templates.h"

#include "engine/nav/nav_agent.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/color_by_code.h"
#include "game/foundation/game_database.h"
#include "game/foundation/scriptable_object_holder.h"
#include "engine/core/log.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/beasts/beast_parts.h"
#include "game/units/beasts/beast_projectile.h"
#include "game/units/beasts/hunter.h"
#include "game/units/framework/action_timer.h"
#include "game/units/framework/base_hp_hud.h"
#include "game/units/framework/object_facing.h"
#include "game/units/framework/object_plate.h"
#include "game/units/framework/take_damage_animation.h"
#include "game/units/framework/unit_animations.h"
#include "game/units/neighbour_worker_parts.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_birth.h"
#include "game/units/worker_command.h"
#include "game/units/worker_parts.h"
#include "game/world/red_sprite.h"

namespace game {
namespace {

constexpr const char* kFigureLayer = "Human";
constexpr float kPlateHeight = 1.6f;
constexpr float kHPBarHeight = 1.9f;
constexpr eng::Vec2 kHPBarSize{120, 16};  // interface units, at the canvas's world scale
constexpr float kHitHeight = 0.5f;        // where shots aimed at a beast land, over its feet

eng::SpriteRenderer& Picture(eng::World& w, eng::Entity& parent, const char* name, int order) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::SpriteRenderer>();
    r.sortingLayerName = kFigureLayer;
    r.sortingOrder = order;
    return r;
}

const Game_Database* Database() {
    const Scriptable_Object_Holder* h = Scriptable_Object_Holder::Get();
    return h ? h->m_GameDatabase() : nullptr;
}

// A bar over the unit: a frame and a fill that shrinks with its hit points; hidden until hit.
void AddHPBar(eng::World& w, eng::Entity& unit, Base_HP_HUD& hud) {
    eng::Entity& bar = w.CreateEntity("HP", &unit.transform());
    bar.transform().SetLocalPosition({0, kHPBarHeight, 0});
    auto& canvas = bar.AddComponent<eng::Canvas>();
    canvas.mode = eng::CanvasMode::WorldSpace;
    bar.AddComponent<eng::UIRect>().sizeDelta = kHPBarSize;
    auto& sprites = w.Service<eng::SpriteLibrary>();
    auto& frame = bar.AddComponent<eng::Image>();
    frame.sprite = sprites.Find("bar_frame");
    eng::Entity& fill = w.CreateEntity("Fill", &bar.transform());
    fill.AddComponent<eng::UIRect>().sizeDelta = kHPBarSize;
    auto& image = fill.AddComponent<eng::Image>();
    image.sprite = sprites.Find("bar_fill");
    image.fillMethod = eng::FillMethod::Horizontal;
    hud.objHpHUD = &bar;
    hud.imgHpFill = &image;
    bar.SetActive(false);
}

Beast_Command& AddFightParts(eng::World& w, eng::Entity& e, Beast& unit) {
    auto& command = e.AddComponent<Beast_Command>();
    command.beast = &unit;
    auto& hud = e.AddComponent<Beast_HUD>();
    AddHPBar(w, e, hud);
    unit.beast_HUD = &hud;
    unit.objProjectile = kProjectileTemplate;
    eng::Entity& hit = w.CreateEntity("Take Damage Position", &e.transform());
    hit.transform().SetLocalPosition({0, kHitHeight, 0});
    unit.takeDamagePosition = &hit;
    return command;
}

}  // namespace

Hunter& CreateHunterObject(eng::World& w, eng::Transform* parent) {
    Worker& worker = CreateWorkerObject(w, parent);
    eng::Entity& e = worker.entity();
    e.SetName("Hunter");
    Hunter& hunter = e.AddComponent<Hunter>();
    hunter.worker = &worker;
    const Game_Database* db = Database();
    hunter.beast_Data = db ? db->GetBeastData(kHunterBeastData) : nullptr;
    hunter.spriteRenderer = worker.spriteRenderer;
    hunter.take_Damage_Animation = e.GetComponent<Take_Damage_Animation>();
    AddFightParts(w, e, hunter);
    auto& red = e.AddComponent<Red_Sprite>();
    red.spriteRenderers = {worker.spriteRenderer};
    red.redColor = eng::Color{1, 0.45f, 0.45f, 1};
    red.greyColor = eng::Color{0.6f, 0.6f, 0.6f, 1};
    hunter.red_Sprite = &red;
    return hunter;
}

Beast& CreateBeastObject(eng::World& w, const Beast_Data* data, eng::Transform* parent) {
    eng::Entity& e = w.CreateEntity(data ? data->title : std::string("Beast"), parent);
    e.AddComponent<eng::NavAgent>();
    eng::SpriteRenderer& shadow = Picture(w, e, "Shadow", 1);
    eng::SpriteRenderer& body = Picture(w, e, unit_animations::kBodyPath, 2);
    auto& sprites = w.Service<eng::SpriteLibrary>();
    if (data && sprites.Contains(data->icon)) body.sprite = sprites.Find(data->icon);
    shadow.sprite = body.sprite;
    shadow.color = eng::Color{0, 0, 0, 0.25f};
    shadow.entity().transform().SetLocalScale(eng::Vec3{1, 0.3f, 1});
    auto& animator = e.AddComponent<eng::Animator>(unit_animations::Controller("Beast"));
    Beast& beast = e.AddComponent<Beast>();
    beast.beast_Data = data;
    beast.spriteRenderer = &body;
    beast.spriteRendererShadow = &shadow;
    AddFightParts(w, e, beast);
    e.AddComponent<Beast_Movement>().agent = e.GetComponent<eng::NavAgent>();
    e.AddComponent<Beast_Animation>().animator = &animator;
    e.AddComponent<Beast_Facing>().spriteRenderer = &body;
    e.AddComponent<Beast_Plate>();
    beast.take_Damage_Animation = &body.entity().AddComponent<Take_Damage_Animation>();
    auto& red = e.AddComponent<Red_Sprite>();
    red.spriteRenderers = {&body};
    red.redColor = eng::Color{1, 0.45f, 0.45f, 1};
    beast.red_Sprite = &red;
    return beast;
}

Worker& CreateWorkerObject(eng::World& w, eng::Transform* parent) {
    eng::Entity& e = w.CreateEntity("Worker", parent);
    e.AddComponent<eng::NavAgent>();
    eng::SpriteRenderer& body = Picture(w, e, unit_animations::kBodyPath, 2);
    eng::SpriteRenderer& plate = Picture(w, e, "Plate", 3);
    plate.entity().transform().SetLocalPosition({0, kPlateHeight, 0});
    auto& animator = e.AddComponent<eng::Animator>(unit_animations::Controller("Worker"));
    Worker& worker = e.AddComponent<Worker>();
    worker.spriteRenderer = &body;
    e.AddComponent<Worker_Command>();
    e.AddComponent<Worker_Movement>().agent = e.GetComponent<eng::NavAgent>();
    e.AddComponent<Worker_Animation>().animator = &animator;
    e.AddComponent<Worker_Facing>().spriteRenderer = &body;
    auto& platePart = e.AddComponent<Worker_Plate>();
    platePart.spriteRenderer = &plate;
    platePart.objPlate = &plate.entity();
    e.AddComponent<Worker_Hurt>();
    e.AddComponent<Worker_Birth>().worker = &worker;
    e.AddComponent<Worker_Pregnant>();
    e.AddComponent<Worker_Explorer>();
    e.AddComponent<Worker_Temporary_Group>();
    e.AddComponent<Take_Damage_Animation>();
    return worker;
}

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
    if (data) body->sprite = worker.world().Service<eng::SpriteLibrary>().Find(data->iconClass);
    if (!colorCode.empty()) body->color = Color_By_Code::GetColor(colorCode);
}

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
            const std::string uid = p.beastDataUid;
            world.RegisterTemplate(p.name, [uid](eng::World& w) -> eng::Entity& {
                const Game_Database* d = Database();
                return CreateBeastObject(w, d ? d->GetBeastData(uid) : nullptr).entity();
            });
        }
    } else {
        eng::Log::Warning("RegisterUnitTemplates >> no design database: no beast templates");
    }
    world.RegisterTemplate(Action_Timer_Pooling::kTemplate, [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity(Action_Timer_Pooling::kTemplate);
        auto& canvas = e.AddComponent<eng::Canvas>();
        canvas.mode = eng::CanvasMode::WorldSpace;
        e.AddComponent<eng::UIRect>();
        auto& timer = e.AddComponent<Action_Timer>();
        eng::Entity& label = w.CreateEntity("Label", &e.transform());
        label.AddComponent<eng::UIRect>();
        timer.txt = &label.AddComponent<eng::Text>();
        eng::Entity& bar = w.CreateEntity("Fill", &e.transform());
        bar.AddComponent<eng::UIRect>();
        auto& fill = bar.AddComponent<eng::Image>();
        fill.sprite = w.Service<eng::SpriteLibrary>().Find("bar_fill");
        fill.fillMethod = eng::FillMethod::Horizontal;
        timer.imgFillAmount = &fill;
        return e;
    });
}

}  // namespace game
