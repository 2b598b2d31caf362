/*
 * Keeps the King's workforce in step with the world. OnCreate subscribes to world, request, save
 * and unlock events; world init then restores the saved groups, brings in bought workers still
 * queued and refreshes the worker count. Capacity is summed from finished houses and cached behind
 * isMaxWorkersCalculated, so whatever changes the houses must clear that flag before calling
 * UpdateWorkerCount, which updates the label and tells listeners whether the limit is reached.
 */
#include "game/units/king.h"

#include <string>

#include "game/foundation/cinematic_state.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/units/king_idle_positions.h"
#include "game/units/king_spawn_from_save.h"
#include "game/units/request_orders.h"
#include "game/units/worker_count.h"
#include "game/units/worker_explorer.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/world_controller.h"
#include "game/units/groups/king_groups.h"

namespace game {

King::OnWorkerCapacityChange King::onWorkerCapacityChange;
King::OnConditionChoose King::onConditionMetDeclined;

void King::OnCreate() {
    King_Map::OnCreate();
    // An instance already registered for the world is kept rather than replaced.
    eng::WorldInstance<King>::SetInstanceIfNone();
    isMaxWorkersCalculated = false;
    Listen(Object_Resources::onResourceSync, [this](Object_Resources* node) { Register(node); });
    Listen(Building_Upgrade::onUpgrade, [this] {
        // Cleared before the update, which would otherwise show the capacity from before the
        // upgrade.
        isMaxWorkersCalculated = false;
        UpdateWorkerCount();
    });
    Listen(Object_Resources::onDead, [this](Object_Resources* node) {
        // A house finished building: its beds count from now on.
        if (!node || !node->entity().GetComponent<Building_Upgrade>()) return;
        isMaxWorkersCalculated = false;
        UpdateWorkerCount();
    });
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    Listen(Play_Scene_Controller::onSaving, [this](eng::World&) { Play_Scene_Controller_onSaving(); });
    Listen(Daily_Unlocks::onUnlock, [this](const std::string& f) { Dailyman_Controller_onUnlock(f); });
    Listen(Request_Orders::onOrderOnResources, [this](const Order& o) { Request_Panel_onOrderOnResources(o); });
    Listen(Request_Orders::onOrderOnBeasts, [this](const Order& o) { Request_Panel_onOrderOnBeasts(o); });
    Listen(Worker_Explorer::onExplorerFinishWorking, [this](Worker* w) { Worker_Explorer_onExplorerFinishWorking(w); });
    Listen(Request_Orders::onHealing, [this](const Order& o) { Request_Panel_onHealing(o); });
    Listen(Request_Orders::onGaveABirth, [this](const Order& o) { Request_Panel_onGaveABirth(o); });
    Listen(Beast::onBeastSync, [this](Beast* b) { Beast_onBeastSync(b); });
    Listen(Cinematic_State::onEndCutscene, [this] { Cutscene_onEndCutscene(); });
    Listen(Tutorial_State::onTutorialDone, [this] { Cutscene_onEndCutscene(); });
    Listen(IAP_Inventory::onTimeOut, [this](const Base_Timer_Inventory::Data& d) { IAP_Inventory_onTimeOut(d); });
    // A reference that was set beforehand wins over the component on this entity.
    if (!king_Spawn_From_Save) king_Spawn_From_Save = entity().GetComponent<King_Spawn_From_Save>();
}

void King::World_Controller_onInit() {
    // The saved groups come back first, then the bought workers, and the count goes last so the
    // label reflects both steps.
    if (King_Spawn_From_Save* restore = king_Spawn_From_Save.get()) restore->SpawnFromSave(*this);
    isMaxWorkersCalculated = false;
    AddBoughtWorkersToSpawn();
    UpdateWorkerCount();
}

void King::AddBoughtWorkersToSpawn() {
    Save_Data* data = WorldData();
    if (!data) return;
    // A bought pack's workers who had not walked in when the last session ended come at once,
    // the last queued first, each at one of the King's visitor slots; a class no group takes
    // stays queued rather than lost.
    std::vector<Worker_Group_Type>& queue = data->iapWorkersToSpawn;
    // Counts down so that erasing an entry leaves the unvisited ones in place. An entry is erased
    // only after AddWorker succeeds: with A, B, C queued and B refused, C and A come in and B
    // remains for another session.
    for (std::size_t i = queue.size(); i-- > 0;)
        if (CanTakeBoughtWorker(queue[i]) &&
            AddWorker(queue[i], BoughtWorkerSpawnPoint(), nullptr, kBoughtHire))
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
}

eng::Vec3 King::BoughtWorkerSpawnPoint() {
    Action_Positions* slots = king_Wandering_Worker_Positions.get();
    const eng::Entity* slot = slots ? slots->GetActionPositionIndex(-1) : nullptr;
    // Falls back to a random spawn point when the King has no visitor slots or none is returned.
    return slot ? slot->transform().position() : GetRandomSpawnPointTransform();
}

bool King::IsAnyWorkerGroupUsingRequestPanel(eng::World& world) {
    // The shared panel flag answers without a search; after that a single group marked as using
    // the panel is enough, whether regular or temporary.
    if (Request_Orders::isRequestPanelActive.get()) return true;
    const King_Groups& roster = King_Groups::Of(world);
    for (const auto* list : {&roster.worker_Groups, &roster.temporary_Groups})
        for (const eng::Ref<Worker_Group>& g : *list)
            if (g && g->isUsingRequestPanel) return true;
    return false;
}

int King::GetCurrentWorkersCountNotCountExtra() {
    Save_Data* world = WorldData();
    // Counted from the save data, not from the workers in the scene; zero when no world data is
    // loaded.
    return world ? world->save_Workers.GetWorkerCount() : 0;
}

// Adds the beds of all finished houses to the starting limit. For example, an initial 10, a small
// second-tier house worth 4 and a large first-tier house worth 6 give 20.
int King::GetCurrentMaxWorkersCount() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    // Returned before the cache is touched, so missing settings do not leave a wrong limit stored
    // as calculated.
    if (!settings || !settings->gameSettingData.isUsingWorkerCapacity) return kUnlimitedWorkers;
    if (isMaxWorkersCalculated) return maxWorker;
    isMaxWorkersCalculated = true;
    const GameSettingData& g = settings->gameSettingData;
    maxWorker = g.maxWorkerInitial;
    using Size = Object_Resources_Data::ObjectSize;
    for (const eng::Ref<Object_Resources>& ref : buildings) {
        Object_Resources* b = ref.get();
        const Building_Upgrade* upgrade = b ? b->entity().GetComponent<Building_Upgrade>() : nullptr;
        const Object_Resources_Data* data = b ? b->m_ObjectResourcesData() : nullptr;
        // A building node that is still alive is under construction; its death marks completion,
        // as the onDead listener relies on. Nodes without an upgrade component or building data
        // add nothing.
        if (!upgrade || b->m_IsAlive() || !data || data->buildingsType != Object_Resources_Data::BuildingsType::Building)
            continue;
        // Tiers count from 0, so tier 0 reads the Lv1 number and tier 2 the Lv3 number.
        const int small[] = {g.smallHouseCapacityLv1, g.smallHouseCapacityLv2, g.smallHouseCapacityLv3};
        const int large[] = {g.largeHouseCapacityLv1, g.largeHouseCapacityLv2, g.largeHouseCapacityLv3};
        // Guards the two arrays, which have three entries each; a house with another tier adds no
        // beds.
        if (upgrade->tier < 0 || upgrade->tier > 2) continue;
        if (data->objectSize == Size::Small) maxWorker += small[upgrade->tier];
        else if (data->objectSize == Size::Large) maxWorker += large[upgrade->tier];
    }
    return maxWorker;
}

bool King::IsWorkersNearlyFull() {
    const int capacity = GetCurrentMaxWorkersCount();
    // A capacity up to kNearlyFullCapacity counts as nearly full however few workers there are.
    // Above it the free room decides: capacity 20 with 18 workers leaves 2, nearly full if
    // kNearlyFullRoom is greater than 2.
    return capacity <= kNearlyFullCapacity || capacity - GetCurrentWorkersCount() < kNearlyFullRoom;
}

void King::UpdateWorkerCount() {
    const int count = GetCurrentWorkersCountNotCountExtra();
    const int capacity = GetCurrentMaxWorkersCount();
    std::string text = std::to_string(count);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    // The limit is shown only while capacity is in use, as a smaller tinted suffix: 12 workers of
    // 20 read as 12/20. Without it the bare count is shown.
    if (settings && settings->gameSettingData.isUsingWorkerCapacity)
        text += "<size=65%><color=#D8AD83>/" + std::to_string(capacity);
    // Uses the label assigned to the King if there is one, else the world's own; with neither, the
    // event below is still raised.
    if (Worker_Count* label = worker_Count ? worker_Count.get() : Worker_Count::Of(world())) label->UpdateWorkerCount(text);
    // Listeners get true from the moment the limit is reached, not only beyond it: 20 of 20 is
    // true, 19 of 20 is false.
    if (onWorkerCapacityChange.HasListeners()) onWorkerCapacityChange.Invoke(count >= capacity);
}

}  // namespace game
