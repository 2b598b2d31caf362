/*
 * Runs a site's construction from the accepted request to the finished building. SetupTimer sets
 * the length, StartTime launches the Countdown routine, and each frame lowers the timer and writes
 * it to the world's building row, from which a later start resumes. At zero, Complete plays the
 * feedback, does the house or decoration step, strikes the node built and raises the events. Hits
 * on the node show the progress, and a return of focus shortens the timer.
 */
#include "game/world/building_built.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/foundation/decoration_list.h"
#include "game/foundation/game_database.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/unit_framework/base_object.h"
#include "game/world/map_feedback.h"
#include "game/world/map_time.h"

namespace game {

Building_Built::NoArg Building_Built::onBuilt;

namespace {
constexpr float kBuiltStrike = 9999;
constexpr float kFocusFloor = 0.1f;

// A timer lowered by time away on a return of focus stays positive, so it still completes
// through its per-frame path.
float LowerWithFocusFloor(float timer, int secondPassed) {
    // A timer of 5 with 3 seconds away leaves 2; with 8 seconds away it leaves 0.1 rather than -3.
    const float left = timer - static_cast<float>(secondPassed);
    return left <= 0 ? kFocusFloor : left;
}
}  // namespace

void Building_Built::OnCreate() {
    maxTime = 0;
    Listen(Play_Scene_Controller::onTimePassed, [this](const Play_Scene_Controller::Time_Passed& t) {
        Play_Scene_Controller_onTimePassed(t.secondPassed, t.isFromFocus);
    });
    if (Site_Node* node = entity().GetComponent<Site_Node>()) Bind(*node);
}

void Building_Built::Bind(Site_Node& node) {
    // Binding the same node again returns here, so its hits are not listened to twice.
    if (object_Resources == &node) return;
    object_Resources = &node;
    node.ListenHit(*this, [this] { ObjRes_onHit(); });
}

Building_Inventory* Building_Built::Rows() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    return world ? &world->building_Inventory : nullptr;
}

Building_Inventory::Data* Building_Built::Row() {
    Building_Inventory* rows = Rows();
    return (rows && object_Resources) ? rows->GetData(object_Resources->m_UID()) : nullptr;
}

void Building_Built::SetupTimer(float timer, float realMaxTime) {
    maxBuiltTimer = timer;
    realMaxTimeCost = realMaxTime;
    // The row gets the full time at once, so StartTime finds it there even if the first builder
    // comes after a reload.
    if (Building_Inventory::Data* row = Row()) row->builtTimer = timer;
}

void Building_Built::StartTime(Base_Object* w) {
    // Countdown sets maxTime and nothing here clears it, so further builders who call this do not
    // restart a running countdown.
    if (maxTime > 0) return;
    builtTimer = maxBuiltTimer;
    worker = w;
    // A saved rest wins over the full length: with maxBuiltTimer 60 and a row at 22.5, the work
    // goes on from 22.5.
    if (Building_Inventory::Data* row = Row(); row && row->builtTimer > 0) builtTimer = row->builtTimer;
    StopRoutine(timeCostCoroutine);
    timeCostCoroutine = StartRoutine(Countdown());
}

eng::Routine Building_Built::Countdown() {
    maxTime = builtTimer;
    while (builtTimer > 0) {
        Building_Inventory* rows = Rows();
        // With the world's rows or the node gone, the routine ends without calling Complete.
        if (!rows || !object_Resources) co_return;
        builtTimer -= MapDeltaTime();
        rows->StoreBuiltTimer(object_Resources->m_UID(), builtTimer);
        co_await eng::NextFrame{};
    }
    // The last step usually overshoots, for example 0.01 - 0.016 = -0.006, so the field and the
    // row are both set to exactly 0.
    builtTimer = 0;
    if (Building_Inventory* rows = Rows(); rows && object_Resources) rows->StoreBuiltTimer(object_Resources->m_UID(), 0);
    Complete();
}

void Building_Built::Complete() {
    Site_Node* node = object_Resources.get();
    if (!node) return;
    const eng::Vec3 pos = transform().position();
    Map_Feedback::Puff(world(), pos, 1);
    if (node->IsActionTimerShown()) node->HideActionTimer();
    Map_Feedback::BuildingDone(pos);
    const Object_Resources_Data* data = node->m_ObjectResourcesData();
    const bool isHouse = data && data->buildingsType == Object_Resources_Data::BuildingsType::Building;
    // Missing data costs only the house or decoration step; the node is still struck built and
    // onBuilt still raised.
    if (!data) {
        eng::Log::Warning("<color=red> Resources Data not found <color> : " + entity().name());
    } else if (isHouse) {
        // Must stay ahead of the Gathering strike, because onHouseStep promises its listeners a
        // node that is not yet struck built.
        HouseStep();
    } else if (data->buildingsType == Object_Resources_Data::BuildingsType::Decoration) {
        DecorationStep();
    }
    node->Gathering(kBuiltStrike, worker.get());
    // The builders' work ends with the construction: a house or farm building may rise a tier.
    node->MarkAsUpgradable();
    Map_Feedback::WorkerTick(worker.get());
    onBuilt();
    if (isHouse) onHouseBuilt();
}

void Building_Built::HouseStep() {
    onHouseStep();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    // Written only while empty, so later houses do not replace the first one's key.
    if (save && save->m_FirstHouseBuiltUID().empty()) save->m_FirstHouseBuiltUID(object_Resources->m_UID());
}

void Building_Built::DecorationStep() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Object_Resources_Data* data = object_Resources->m_ObjectResourcesData();
    const Decoration_List* list = h ? h->m_DecorationList() : nullptr;
    const Decoration_List::Data* row = list ? list->GetData(data->uid) : nullptr;
    // A bonusGem of 5 pays 5. A 0 or a missing row falls back to 1 gem for a small object and 2
    // for other sizes, while a negative value pays nothing and skips the effect and the king-tap
    // feedback too.
    int amount = row ? row->bonusGem : 0;
    if (amount < 0) return;
    if (amount == 0) amount = data->objectSize == Object_Resources_Data::ObjectSize::Small ? 1 : 2;
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    // The gems are stored before the fly effect and do not depend on it, so they arrive even when
    // nobody listens.
    if (world) world->inventory.StoreResourcesInStorage(amount, Currency_Type::Gem);
    if (UI_Coin_Fly_Effect::onFlyWithIcon.HasListeners()) {
        const eng::Camera* cam = eng::Camera::Main();
        const eng::Vec3 screen = cam ? cam->WorldToScreenPoint(transform().position()) : eng::Vec3{};
        UI_Coin_Fly_Effect::onFlyWithIcon({.pos = screen,
                       .amount = static_cast<float>(amount),
                       .currencyType = Currency_Type::Gem,
                       .fixedParticleCount = amount,
                       .icon = Sprite{"Gem"}});
    }
    Map_Feedback::KingTap();
}

void Building_Built::ObjRes_onHit() {
    // The realMaxTimeCost check also guards the division. With 120 in total and 90 left, the shown
    // progress is (120 - 90) / 120 = 0.25.
    if (builtTimer <= 0 || !object_Resources || realMaxTimeCost <= 0) return;
    object_Resources->ShowActionTimer("Building", (realMaxTimeCost - builtTimer) / realMaxTimeCost);
}

void Building_Built::Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus) {
    if (!isFromFocus) return;
    if (builtTimer > 0) {
        // The row is not touched here, since the running Countdown stores the lowered value on its
        // next frame.
        builtTimer = LowerWithFocusFloor(builtTimer, secondPassed);
        return;
    }
    Building_Inventory::Data* row = Row();
    // Before the first builder action only the row holds the time. The floor keeps it above 0,
    // which StartTime needs in order to take it instead of the full maxBuiltTimer.
    if (row && row->builtTimer > 0) row->builtTimer = LowerWithFocusFloor(row->builtTimer, secondPassed);
}

}  // namespace game
