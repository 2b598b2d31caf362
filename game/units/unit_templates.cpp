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
#include "game/units/framework/action_timer.h"
#include "game/units/framework/base_hp_hud.h"
#include "game/units/framework/object_facing.h"
#include "game/units/framework/object_plate.h"
#include "game/units/framework/take_damage_animation.h"
#include "game/units/framework/unit_animations.h"
#include "game/units/neighbour_worker_parts.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/units/worker_birth.h"
#include "game/units/worker_command.h"
#include "game/units/worker_parts.h"

namespace game {
namespace {

constexpr const char* kFigureLayer = "Human";
constexpr float kPlateHeight = 1.6f;

eng::SpriteRenderer& Picture(eng::World& w, eng::Entity& parent, const char* name, int order) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::SpriteRenderer>();
    r.sortingLayerName = kFigureLayer;
    r.sortingOrder = order;
    return r;
}

}  // namespace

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
