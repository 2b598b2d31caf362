/*
 * Keeps the features that are ready but not yet unlocked, and walks in a visitor to announce the
 * first of them. Building and worker-capacity events mark features ready; SpawnDailyman then
 * checks the day and sends the visitor, whose arrival brings up his bubble and the tap hint.
 * Unlock and RemoveDailyman are separate calls, and once Unlock has run, m_UnlockFeature already
 * names the next pending feature. The save's two feature lists are the shared state.
 */
#include "game/visitors/dailyman_controller.h"

#include <algorithm>
#include <cctype>

#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/world/building_built.h"
#include "game/world/world_controller.h"

namespace game {

void Dailyman_Controller::OnCreate() {
    SetInstance();
    isStaminaReadyToUnlocked = false;  // each play scene asks afresh
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    Listen(Building_Built::onBuilt, [this] { Building_Built_onBuilt(); });
    Listen(King::onWorkerCapacityChange, [this](bool) { King_onWorkerCapacityChange(); });
}

Save* Dailyman_Controller::m_Save() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h ? h->m_Save() : nullptr;
}

// Goes by the order of the ready list: with a and b ready and a unlocked, the answer is b. With
// nothing pending it is an empty string.
std::string Dailyman_Controller::m_UnlockFeature() {
    const Save* save = m_Save();
    if (!save) return {};
    const auto& unlocked = save->unlockedFeatures;
    for (const std::string& f : save->readyToUnlockedFeatures)
        if (std::find(unlocked.begin(), unlocked.end(), f) == unlocked.end()) return f;
    return {};
}

void Dailyman_Controller::Unlock() {
    Save* save = m_Save();
    const std::string feature = m_UnlockFeature();
    // all_of is true for an empty range, so no pending feature counts as blank too. The unsigned
    // char keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(feature.begin(), feature.end(), [](unsigned char c) { return std::isspace(c); });
    if (!save || blank) return;
    // Recorded before the event, so listeners already find the feature unlocked.
    save->unlockedFeatures.push_back(feature);
    onUnlock.Invoke(feature);
}

eng::Vec3 Dailyman_Controller::GetRandomSpawnPointTransform() { return Wandering_Worker::SpawnPointWith(world(), agent.get()); }

void Dailyman_Controller::SpawnDailyman() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Save* save = m_Save();
    const Unlock_List* list = h ? h->m_UnlockList() : nullptr;
    const Unlock_List::Data* row = list ? list->GetData(m_UnlockFeature()) : nullptr;
    // References to destroyed visitors go first, or one of them would keep the list non-empty and
    // block the next visit.
    std::erase_if(dailymans, [](const eng::Ref<Worker>& r) { return !r; });
    // The day test is inclusive: an unlock day of 3 refuses a stack of 2 and accepts 3. One living
    // visitor at a time.
    Wandering_Worker* spawner = Wandering_Worker::Of(world());
    // Nothing pending is no day to come for.
    if (!save || !row || save->dayStackForDaily < row->m_UnlockDay() || !dailymans.empty() || !King::Of(world()) ||
        !spawner)
        return;
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayLevelStart();
    const auto step = Deck_Data::Data::Step::Visit(Deck_Data::Deck_Action::Dailyman, Worker_Group_Type::Dailyman,
                                                   "daily", 1);
    // The callback runs when the walk ends, by which time this controller may be gone; the
    // reference then tests false.
    eng::Ref<Dailyman_Controller> self(this);
    Worker* w = spawner->SpawnVisitorAt(step, GetRandomSpawnPointTransform(), nullptr, [self](Worker& v, const auto&) {
        if (self) self->OnReachIdlePosition(v);
    });
    if (!w) return;
    if (toParent) {
        w->transform().SetParent(&toParent->transform());
        // Set after the change of parent, so the visitor ends at scale 1 relative to toParent.
        w->transform().SetLocalScale({1, 1, 1});
    }
    dailymans.emplace_back(w);
}

void Dailyman_Controller::OnReachIdlePosition(Worker& w) {
    if (Wandering_Worker* spawner = Wandering_Worker::Of(world()))
        spawner->OnReachWandererIdlePosition(w, {eng::Ref<Worker>(&w)});  // his bubble
    const eng::Vec3 bubble = w.transform().position() + eng::Vec3{0, 0, Wandering_Worker::kBubbleShift};
    Tutorial_State::OnTutorialWorker(bubble + eng::Vec3{0, 0, Wandering_Worker_Bubble::kHintAhead},
                                      Tutorial_State::kHintDailyman);
    // True from arrival, not from the spawn; during the walk in, only dailymans tells that he is
    // on his way.
    isUsing = true;
}

void Dailyman_Controller::RemoveDailyman() {
    std::erase_if(dailymans, [](const eng::Ref<Worker>& r) { return !r; });
    if (dailymans.empty()) return;
    Worker* w = dailymans.front().get();
    // Taken off the list before the King is told, so anything that call sets off no longer finds
    // him here.
    dailymans.erase(dailymans.begin());
    if (King* king = King::Of(world())) king->RejectWanderingWorker(nullptr, w);
    Tutorial_State::onTapHintHide.Invoke();
    isUsing = false;
}

// A restart with features still pending shows the announcement again.
void Dailyman_Controller::World_Controller_onInit() {
    const Save* save = m_Save();
    // Sizes are compared, not names: three ready and two unlocked raise the event, three and three
    // do not.
    if (save && save->unlockedFeatures.size() < save->readyToUnlockedFeatures.size()) onReadyToUnlock.Invoke("");
}

void Dailyman_Controller::Building_Built_onBuilt() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = m_Save();
    const Save_Data* world = WorldData();
    // A save can only come from a holder, so h needs no null test of its own here.
    if (!save || !world || !h->m_UnlockList() || world->build_Order_Inventory.houseBuiltCount <= 0) return;
    ReadyWhenDue(*save, *h->m_UnlockList(), Unlock_List::Unlock_Type::stamina);
}

void Dailyman_Controller::King_onWorkerCapacityChange() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = m_Save();
    const Save_Data* world = WorldData();
    if (!save || !world || !h->m_UnlockList() || !h->m_GameSettings()) return;
    // The threshold is inclusive, and it counts the workers saved in this world, not the capacity
    // whose change raised the event.
    if (world->save_Workers.GetWorkerCount() < h->m_GameSettings()->gameSettingData.explorerUnlockAtWorkerCount) return;
    ReadyWhenDue(*save, *h->m_UnlockList(), Unlock_List::Unlock_Type::explorer);
}

}  // namespace game
