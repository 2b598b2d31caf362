/*
 * Carries a birth from the walk to the house to the walk back. Each arriving worker hides, and the
 * arrival that completes the group starts the timed routine. Its end is announced through the
 * static onFinish, to which every Worker_Birth listens; those whose worker is in that group show
 * themselves again and go to the King's idle positions, where the caller's callback runs.
 */
#include "game/units/worker_birth.h"

#include <algorithm>
#include <optional>

#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/play_scene_controller.h"
#include "game/unit_framework/action_positions.h"
#include "game/unit_framework/action_timer.h"
#include "game/unit_framework/object_movement.h"
#include "game/world/drop_placement.h"
#include "game/world/object_resources.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/groups/worker_group.h"

namespace game {

Worker_Birth::OnFinish Worker_Birth::onFinish;

void Worker_Birth::OnCreate() {
    if (!worker) worker = entity().GetComponent<Worker>();
    Listen(onFinish, [this](Worker_Group* group) { Worker_Birth_onFinish(group); });
}

void Worker_Birth::GaveABirth(Object_Resources* house, std::function<void()> callback) {
    if (!house) return;
    const Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    // Without settings the time is 0, so the routine skips its loop and finishes at once.
    gaveABirthTimer = settings ? settings->gameSettingData.birthingTimer : 0;
    object_Resources = house;
    orderCallback = std::move(callback);
    Object_Movement* m = worker ? worker->m_ObjectMovement() : nullptr;
    if (!m) return;
    m->Move(house->transform().position(), Object_Movement::Callback([this] { OnReachLargeBuildings(); }),
            kHouseStoppingDistance);
}

void Worker_Birth::OnReachLargeBuildings() {
    // Hides the worker before the checks, so one that arrives early waits out of sight until
    // onFinish. The group's flag lets only one arrival start the birth.
    SetActiveObjects(false);
    Worker_Group* g = worker ? worker->m_WorkerGroup() : nullptr;
    Object_Resources* house = object_Resources.get();
    if (!g || !house || g->isAlreadyUsingLargeHouse || !g->IsAllWorkersReachLargeHouse()) return;
    g->isAlreadyUsingLargeHouse = true;
    // Called for its effect: it shows the label and fills actionTimer, which is read only
    // afterwards.
    if (m_ObjActionTimer())
        if (Action_Timer* t = actionTimer.get()) {
            t->SetText(kBirthingText, false);
            t->SetTimeLeft(0.f);
        }
    house->SetActiveAnimation(true);
    isGivingBirth = true;
    StopRoutine(birth_);
    birth_ = StartRoutine(BirthRoutine());
}

eng::Routine Worker_Birth::BirthRoutine() {
    // Kept apart because the timer itself counts down. With 10 in full and 4 left, the label shows
    // 0.6.
    const float full = gaveABirthTimer;
    while (gaveABirthTimer > 0) {
        // Stopping at 0 makes the last progress value exactly 1 after a long frame.
        gaveABirthTimer = std::max(0.f, gaveABirthTimer - Debugger::GameDeltaTime());
        if (Action_Timer* t = actionTimer.get()) t->SetTimeLeft(full > 0 ? (full - gaveABirthTimer) / full : 1.f);
        co_await eng::NextFrame{};
    }
    HideLabel();
    if (Object_Resources* house = object_Resources.get()) house->SetActiveAnimation(false);
    isGivingBirth = false;
    // Comes last, so listeners find the label gone and isGivingBirth already false. A null group
    // is ignored by the handler below.
    onFinish.Invoke(worker ? worker->m_WorkerGroup() : nullptr);
}

eng::Entity* Worker_Birth::m_ObjActionTimer() {
    // Stays empty when the house is gone, so the label is then asked for without a position.
    std::optional<eng::Vec3> at;
    if (const Object_Resources* house = object_Resources.get())
        at = house->transform().position() + eng::Vec3{0, house->actionProcessHeight + kLabelRise, 0};
    return Action_Timer_Pooling::ShowHeld(world(), actionTimer, objActionTimer, at);
}

void Worker_Birth::HideLabel() { Action_Timer_Pooling::ReleaseHeld(actionTimer, objActionTimer); }

eng::Vec3 Worker_Birth::RandomBirthPosition(eng::Vec3 center) {
    const Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    // Without settings the default-constructed drop ranges are used.
    const GameSettingData g = settings ? settings->gameSettingData : GameSettingData{};
    const Drop_Placement placement(world().FindService<eng::NavMesh>(), eng::Random::Global(), g.minDropRange,
                                   g.maxDropRange);
    return placement.RandomDropPosition(center, {});
}

void Birth::OnCreate() {
    Listen(Play_Scene_Controller::onTimePassed, [this](const Play_Scene_Controller::Time_Passed&) { Play_Scene_Controller_onTimePassed(); });
}

void Worker_Birth::SetActiveObjects(bool isOn) {
    for (const eng::Ref<eng::Entity>& e : objsToTurnOff)
        if (e) e->SetActive(isOn);
}

void Worker_Birth::Worker_Birth_onFinish(Worker_Group* group) {
    Worker* w = worker.get();
    // The event reaches the births of all groups, so each one filters by its worker's current
    // group.
    if (!w || !group || w->m_WorkerGroup() != group) return;
    SetActiveObjects(true);
    gaveABirthTimer = 0;
    w->m_SaveData().isPregnant = false;
    // The callback waits for arrival at the idle position; a worker without a command part gets no
    // order and no callback.
    if (Worker_Command* c = w->m_ObjectCommand())
        c->OrderToMove(nullptr, group->m_KingIdlePositions(), [this] { OnReachIdlePosition(); },
                       Worker::kWalkStoppingDistance);
}

void Worker_Birth::OnReachIdlePosition() {
    // Calls a copy, so a callback that starts another birth can replace orderCallback without
    // destroying the function that is running.
    if (std::function<void()> c = orderCallback) c();
}

void Worker_Pregnant::Hide() {
    if (objPregnant) objPregnant->SetActive(false);
}

void Birth_Process_Hover::SetTimeLeft(const std::string& timeLeft) {
    if (txt) txt->text = timeLeft;
}

}  // namespace game
