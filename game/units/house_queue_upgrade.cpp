/*
 * Runs a house's bed upgrade from order to finish. OrderToUpgrade picks a builder group, writes or
 * takes over the house's save row and sends the first worker; his arrival turns on OnUpdate, which
 * counts down, stores the time and calls OnBuildingFinishUpgrade at zero. The save row marks a
 * paid, unfinished upgrade: world init and each group that reports ready look for it and order
 * again. isUpgrading covers the span from order to finish, isBuilderReach the part spent working
 * at the house.
 */
#include "game/units/house_queue_upgrade.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"
#include "game/unit_framework/action_timer.h"
#include "game/unit_framework/object_animation.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_tick.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources.h"

namespace game {

std::vector<eng::Ref<House_Queue_Upgrade>>& House_Queue_Upgrade::All(eng::World& world) {
    return world.Service<Registry>().all;
}

House_Queue_Upgrade& House_Queue_Upgrade::AttachTo(Object_Resources& node) {
    // A second call hands back the component already there, so a house node gets one upgrade side
    // and one countdown.
    if (House_Queue_Upgrade* had = Of(node)) return *had;
    auto& up = node.entity().AddComponent<House_Queue_Upgrade>();
    up.house = &node;
    return up;
}

House_Queue_Upgrade* House_Queue_Upgrade::Of(Object_Resources& node) {
    return node.entity().GetComponent<House_Queue_Upgrade>();
}

bool House_Queue_Upgrade::IsBuilderUpgradingHouse(const Worker* w) {
    if (!w) return false;
    const auto& list = All(w->world());
    // Refs in the list can outlive their component, so each is tested before its builder is read.
    return std::any_of(list.begin(), list.end(),
                       [w](const eng::Ref<House_Queue_Upgrade>& q) { return q && q->builder.get() == w; });
}

void House_Queue_Upgrade::OnCreate() {
    All(world()).emplace_back(this);
    // Runs only while a builder works here.
    SetEnabled(false);
    Listen(World_Signals::onInit, [this] { World_Controller_onInit(); });
    Listen(Play_Scene_Controller::onTimePassed,
           [this](const Play_Scene_Controller::Time_Passed& t) {
               Play_Scene_Controller_onTimePassed(t.secondPassed, t.isFromFocus);
           });
    // A paid upgrade still waiting for a builder: each group free to take work may be the one.
    Listen(Worker_Group::onReadyToOrder, [this](Worker_Group*, bool) {
        // Without the isUpgrading test, every group that reports ready during a running upgrade
        // would start another order. Without a row nothing has been paid for.
        if (!isUpgrading && SavedRow()) OrderToUpgrade();
    });
}

void House_Queue_Upgrade::OnDestroy() {
    // Takes this entry out and sweeps up refs that have already gone null.
    std::erase_if(All(world()), [this](const eng::Ref<House_Queue_Upgrade>& q) { return !q || q.get() == this; });
    // The progress bar comes from a pool and must go back, since this component holds the
    // reference to it.
    HideTimer();
}

House_Healing_Upgrade* House_Queue_Upgrade::Offer() { return entity().GetComponent<House_Healing_Upgrade>(); }

House_Queue* House_Queue_Upgrade::HealQueue() { return House_Queue::Of(house.get()); }

bool House_Queue_Upgrade::IsAnyWorkerAssigned() {
    // A house without a heal queue counts as having no worker assigned.
    const House_Queue* queue = HealQueue();
    return queue && !queue->m_UsingWorkers().empty();
}

// The heal side is attached after this one: its line's changes refresh the offer from world ready.
void House_Queue_Upgrade::HearHealQueue() {
    House_Queue* queue = HealQueue();
    if (isHealQueueHeard_ || !queue) return;
    // Set only once a queue was found, so an early call can be repeated later, while a second
    // successful one cannot listen twice and refresh the offer twice per change.
    isHealQueueHeard_ = true;
    Listen(queue->onQueueChange, [this](House_Queue*) {
        if (House_Healing_Upgrade* offer = Offer()) offer->RefreshHouseHealingUpgradeBubble();
    });
}

// A resume goes to the saved builder's group; a new upgrade, or a resume whose builder is gone,
// to the first free builder group.
Worker_Group* House_Queue_Upgrade::BuilderGroupFor(Builder_Upgrade_Inventory* saved) {
    King* king = King::Of(world());
    if (!king) return nullptr;
    if (saved)
        if (Worker_Group* g = king->GetIdleWorkerGroupByWorkerUID(saved->workerUID)) return g;
    // Reached for a new upgrade and also when the saved worker's group is not idle or no longer
    // exists. The health and stamina conditions apply to this search, not to the lookup by worker
    // above.
    return king->GetIdleWorkerGroup(Worker_Group_Type::Builder, {.noneHurt = true, .staminaLeft = true});
}

// The row's uid is the worker's uid followed by the house's, so both fields change together. The
// row's resourceUID must be set beforehand: worker "w7" and house "h2" give "w7h2".
void House_Queue_Upgrade::HandOverTo(Builder_Upgrade_Inventory& row, const Worker& w) {
    row.workerUID = w.saveData.uid;
    row.uid = row.workerUID + row.resourceUID;
}

// Serves new orders and resumes alike; a saved row tells them apart. It gives up without changing
// the save when the house, a free group or the group's first worker is lacking, so a later call
// can try again.
void House_Queue_Upgrade::OrderToUpgrade() {
    Object_Resources* node = house.get();
    if (!node || isUpgrading) return;
    Builder_Upgrade_Inventory* saved = SavedRow();
    Worker_Group* group = BuilderGroupFor(saved);
    if (!group) return;  // a saved row waits for a free builder
    group->TurnOffHover();
    Worker* first = group->m_FirstWorkers();
    if (!first) return;
    builder = first;
    group->ReturnIdlePosition();
    House_Queue* heal = HealQueue();
    if (heal) heal->HideHealingBubble();
    Save_Data* world = WorldData();
    // A first order gets its row here with the full TimeCost. A resume keeps its remaining time
    // and at most changes its builder below.
    if (!saved && world) {
        Builder_Upgrade_Inventory row;
        row.resourceUID = HouseUID();
        HandOverTo(row, *first);
        row.upgradeTimer = TimeCost();
        world->builder_Upgrade_Inventory.push_back(row);
        // Taken after push_back, which may move the rows. The pointer is good only until the
        // vector changes again, which is why the row is copied into data.
        saved = &world->builder_Upgrade_Inventory.back();
    } else if (saved && saved->workerUID != first->saveData.uid) {
        HandOverTo(*saved, *first);
    }
    if (saved) data = *saved;
    isUpgrading = true;
    upgradeTimer = data.upgradeTimer;
    // The full cost, while upgradeTimer may be just the rest. A cost of 60 resumed with 45 left
    // therefore shows the bar at a quarter, not at zero.
    maxUpgradeTimer = TimeCost();
    if (House_Healing_Upgrade* offer = Offer()) offer->RefreshHouseHealingUpgradeBubble();
    // Whoever is inside (and in the line) is healed at once: the beds are rebuilt.
    if (heal) heal->ForceHeal(true);
    // The walk can outlast this component, so the callback holds a ref and checks it instead of
    // capturing this.
    eng::Ref<House_Queue_Upgrade> self(this);
    first->GoToUpgrade(
        [self](Object_Resources* at) {
            if (House_Queue_Upgrade* q = self.get()) q->OnBuilderReachActionPosition(at);
        },
        node);
    group->NewEmptyWork();
}

void House_Queue_Upgrade::OnBuilderReachActionPosition(Object_Resources*) {
    // Ignores an arrival after the upgrade was called off, for instance by LoseBuilder.
    if (!isUpgrading) return;
    if (!upgradeActionTimer) upgradeActionTimer = Action_Timer_Pooling::Take(world());
    if (Action_Timer* t = upgradeActionTimer.get()) {
        const Object_Resources* node = house.get();
        // Lifts the bar kTimerHeight above the house's own process height: 1.5 there gives 3.5 in
        // all.
        const float lift = node ? node->actionProcessHeight + kTimerHeight : kTimerHeight;
        t->transform().SetPosition(transform().position() + eng::Vec3{0, lift, 0});
        t->SetText(kUpgradingText, false);
        t->SetTimeLeft(0.0f);
    }
    isBuilderReach = true;
    if (Worker* w = builder.get())
        if (Object_Animation* a = w->m_ObjectAnimation()) a->PlayAction();
    // Starts the wait of one action clip that OnUpdate applies before it moves the bar.
    currentBuilderAnimationTimer = 0;
    SetEnabled(true);
}

void House_Queue_Upgrade::OnUpdate() {
    // Updates switch themselves off when no builder is at work, so a stray enable costs one frame.
    if (!isBuilderReach || !isUpgrading) {
        SetEnabled(false);
        return;
    }
    Worker* w = builder.get();
    if (!w) {
        LoseBuilder();
        return;
    }
    if (upgradeTimer > 0) {
        const float step = Debugger::GameDeltaTime();
        upgradeTimer -= step;
        // Saved on each step, so a session that ends midway resumes from the last stored time.
        StoreTimer();
        currentBuilderAnimationTimer += step;
        const Object_Animation* a = w->m_ObjectAnimation();
        const float clip = a ? a->m_GetActionClipLength() : 0;
        // The bar stays at zero until the builder has played one full action clip. With no
        // animation the clip length is 0 and the bar moves at once.
        if (currentBuilderAnimationTimer >= clip && upgradeActionTimer) {
            // With a cost of 60 and 45 left this is (60 - 45) / 60 = 0.25. A cost of zero counts
            // as done, which avoids dividing by it.
            const float done = maxUpgradeTimer > 0 ? (maxUpgradeTimer - upgradeTimer) / maxUpgradeTimer : 1;
            upgradeActionTimer->SetTimeLeft(std::clamp(done, 0.0f, 1.0f));
        }
    }
    // Tested outside the countdown block, so an upgrade that starts with no time left still
    // finishes on its first update.
    if (upgradeTimer <= 0) OnBuildingFinishUpgrade();
}

void House_Queue_Upgrade::StoreTimer() {
    data.upgradeTimer = upgradeTimer;
    // The row is looked up afresh each time because other houses' orders and finishes add and
    // erase rows in the same vector.
    if (Builder_Upgrade_Inventory* row = SavedRow()) row->upgradeTimer = upgradeTimer;
}

void House_Queue_Upgrade::HideTimer() {
    if (Action_Timer* t = upgradeActionTimer.get()) Action_Timer_Pooling::GiveBack(*t);
    // Clearing the ref makes a second call harmless and lets the next arrival take a new timer
    // from the pool.
    upgradeActionTimer.reset();
}

void House_Queue_Upgrade::LoseBuilder() {
    isBuilderReach = false;
    // Must be cleared before OrderToUpgrade below, which returns at once while it is set. If no
    // group is free, the row stays and the onReadyToOrder listener tries again.
    isUpgrading = false;
    builder.reset();
    HideTimer();
    SetEnabled(false);
    if (House_Healing_Upgrade* offer = Offer()) offer->RefreshHouseHealingUpgradeBubble();
    OrderToUpgrade();
}

void House_Queue_Upgrade::OnBuildingFinishUpgrade() {
    isBuilderReach = false;
    isUpgrading = false;
    SetEnabled(false);
    // The house's row, whoever its builder is now.
    if (Save_Data* world = WorldData()) {
        auto& rows = world->builder_Upgrade_Inventory;
        const std::string& uid = HouseUID();
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Builder_Upgrade_Inventory& r) { return r.resourceUID == uid; });
        // The row has to be gone before the builder's group is released below: the onReadyToOrder
        // listener takes a remaining row for unfinished work and would order the upgrade again.
        if (it != rows.end()) rows.erase(it);
    }
    data = Builder_Upgrade_Inventory{};
    HideTimer();
    if (House_Healing_Upgrade* offer = Offer()) offer->FinishUpgradeProcess();
    TryFillQueueAfterUpgrade();
    // The new beds take part of the longest line at another house.
    House_Queue_Registry::Of(world()).OldHouseEmpty(house.get());
    Worker* w = builder.get();
    // Cleared before the group is told, so IsBuilderUpgradingHouse no longer names this worker
    // when the group looks for new work.
    builder.reset();
    if (Worker_Group* group = w ? w->m_WorkerGroup() : nullptr) {
        group->SetJobDone(true);
        group->CheckIsReadyToOrder(false, false);
    }
    if (Worker_Tick* tick = w ? w->entity().GetComponent<Worker_Tick>() : nullptr) tick->Show();
}

void House_Queue_Upgrade::TryFillQueueAfterUpgrade() {
    if (House_Queue* heal = HealQueue()) {
        heal->TryFillQueueAfterUpgrade();
        heal->UpdateBar();
    }
}

// Resumes a saved upgrade. The time away comes off the row first, because OrderToUpgrade reads its
// countdown from there.
void House_Queue_Upgrade::World_Controller_onInit() {
    HearHealQueue();
    Builder_Upgrade_Inventory* row = SavedRow();
    if (!row) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    const int away = save ? save->save_Time_Inventory.totalSecondPassed : 0;
    if (away > 0) {
        const bool cheat = settings && settings->isCheatProgressionTimer;
        const float left = cheat ? kLeastTimeLeft : row->upgradeTimer - static_cast<float>(away);
        // With 100 left and 40 away, 60 remain. With 130 away the result of -30 is raised to
        // kLeastTimeLeft, so the finish still goes through OnUpdate and its follow-up steps. The
        // cheat setting goes straight to that minimum.
        row->upgradeTimer = std::max(left, kLeastTimeLeft);
    }
    data = *row;
    upgradeTimer = row->upgradeTimer;
    OrderToUpgrade();
}

void House_Queue_Upgrade::Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus) {
    // Only time spent out of focus is taken off here; OnUpdate counts the running time itself, and
    // a timer at zero has nothing to shorten.
    if (!isFromFocus || upgradeTimer <= 0) return;
    const float left = upgradeTimer - static_cast<float>(secondPassed);
    // With 30 left and 50 passed this gives 0.1 rather than -20, leaving the finish to the next
    // working update.
    upgradeTimer = left <= 0 ? kLeastTimeLeft : left;
    StoreTimer();
}

}  // namespace game
