/*
 * Brings explorers to the King in three ways: restored from the world's records, sent as a visitor
 * who can be hired, or granted as bought. All three get their body from King::AddWanderingWorker.
 * Restored and granted ones go through SpawnHired and start at their stand point marked bought,
 * while the visitor starts elsewhere, walks in unbought and gets an offer bubble on arrival. The
 * role's isBought flag tells the two kinds apart in the questions below.
 */
#include "game/units/king_explorer_worker_holder.h"

#include <string>

#include "game/foundation/game_settings.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/unlock_list.h"
#include "game/units/exploration_places.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_explorer.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/world_controller.h"

namespace game {

King_Explorer_Worker_Holder::NoArg King_Explorer_Worker_Holder::onExplorerSpawn;

namespace {

Worker_Explorer* RoleOf(const eng::Ref<Worker>& w) { return w ? w->m_WorkerExplorer() : nullptr; }

}  // namespace

// Restored explorers are made with quantity 0, offered and granted ones with 1.
Deck_Data::Data::Step King_Explorer_Worker_Holder::ExplorerStep(int quantity) {
    return Deck_Data::Data::Step::Visit(Deck_Data::Deck_Action::Explore, Worker_Group_Type::Explorer, {}, quantity);
}

void King_Explorer_Worker_Holder::OnCreate() {
    Listen(World_Controller::onInit, [this] {
        SpawnFromSave();
        OnSpecialLocationRevealed();
    });
    // The name of the unlocked feature is ignored: any unlock asks again, and the method itself
    // checks whether explorers are unlocked.
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { OnSpecialLocationRevealed(); });
}

Save* King_Explorer_Worker_Holder::m_Save() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h ? h->m_Save() : nullptr;
}

// Off when the holder or settings are absent. Restoring and offering ask this; GrantBoughtExplorer
// does not.
bool King_Explorer_Worker_Holder::IsExplorerOn() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Settings* settings = h ? h->m_GameSettings() : nullptr;
    return settings && settings->isUseExplorer;
}

// --- questions ---

King_Explorer_Worker_Holder* King_Explorer_Worker_Holder::OfKing(eng::World& world) {
    King* king = King::Of(world);
    return king ? king->king_Explorer_Worker_Holder.get() : nullptr;
}

// Goes by the role's flags, not the body's state, and passes over a visitor not yet hired.
Worker* King_Explorer_Worker_Holder::GetIdleExplorer() const {
    for (const eng::Ref<Worker>& w : workers)
        if (const Worker_Explorer* e = RoleOf(w); e && e->isBought && !e->isWorking) return w.get();
    return nullptr;
}

// Goes by the body's state alone, so an unhired visitor standing idle counts too.
Worker* King_Explorer_Worker_Holder::GetAnyIdleExplorer() const {
    for (const eng::Ref<Worker>& w : workers)
        if (w && w->m_ObjectState().m_State() == Object_State::State::Idle) return w.get();
    return nullptr;
}

Worker* King_Explorer_Worker_Holder::GetFirstExplorer() const {
    for (const eng::Ref<Worker>& w : workers)
        if (w) return w.get();
    return nullptr;
}

eng::Entity* King_Explorer_Worker_Holder::GetUnavailableExplorer() const {
    for (const eng::Ref<Worker>& w : workers)
        if (const Worker_Explorer* e = RoleOf(w); e && !e->isBought) return &w->entity();
    return nullptr;
}

// The target is a resource, so the portal is looked up on its entity and compared by address:
// working on another portal does not count.
bool King_Explorer_Worker_Holder::IsCurrentlyTakedowning(const Portal_Base& portal) const {
    for (const eng::Ref<Worker>& w : workers) {
        const Worker_Explorer* e = RoleOf(w);
        Worker_Command* c = w ? w->m_ObjectCommand() : nullptr;
        const Object_Resources* target = c ? c->m_TargetResource() : nullptr;
        if (e && e->isUse && e->isWorking && target && target->entity().GetComponent<Portal_Base>() == &portal)
            return true;
    }
    return false;
}

// --- slots near the King ---

eng::Entity* King_Explorer_Worker_Holder::FreeSlot() {
    King* king = King::Of(world());
    King_Wandering_Worker_Positions* set = king ? king->king_Wandering_Worker_Positions.get() : nullptr;
    return set ? set->GetActionPosition() : nullptr;
}

// With no visitor slot free the explorers stand in a row beside the King.
eng::Vec3 King_Explorer_Worker_Holder::StandPoint(eng::Entity* slot) {
    if (slot) return slot->transform().position();
    const King* king = King::Of(world());
    const eng::Vec3 at = king ? king->transform().position() : eng::Vec3{};
    // The row grows along z by one for each entry in workers at the time of the call: with k for
    // kNoSlotOffset, 0, 1 and 2 entries give z offsets of -k, 1-k and 2-k from the King.
    return at + eng::Vec3{-kNoSlotOffset, 0, -kNoSlotOffset + static_cast<float>(workers.size())};
}

Worker* King_Explorer_Worker_Holder::SpawnHired(const Deck_Data::Data::Step& step) {
    King* king = King::Of(world());
    if (!king) return nullptr;
    eng::Entity* slot = FreeSlot();
    // Worked out before the body is made, as the row place depends on how many workers there are
    // now.
    const eng::Vec3 at = StandPoint(slot);
    Worker* w = king->AddWanderingWorker(Worker_Group_Type::Explorer, parentTo.get(), at, step);
    if (!w) return nullptr;
    if (Fog_Of_War_Revealer* fog = w->fog_Of_War_Revealer.get()) fog->m_IsRevealable(true);
    Worker_Explorer* role = w->m_WorkerExplorer();
    if (role) {
        role->isUse = true;
        role->isBought = true;
    }
    // The body starts at its stand point, so the move order below mainly claims the slot; without
    // a slot no order is given and it stays in the row.
    w->transform().SetPosition(at);
    // The explorer holds its slot as a move target, which an accepted job gives back.
    if (Worker_Command* c = w->m_ObjectCommand(); c && slot)
        c->OrderToMove(slot, king->king_Wandering_Worker_Positions.get(), nullptr, kStoppingDistance);
    return w;
}

// --- arrivals ---

void King_Explorer_Worker_Holder::SpawnFromSave() {
    Save_Data* world = WorldData();
    if (!world || !IsExplorerOn()) return;
    const int records = world->explorerWorkers.GetWorkerCountWithExtra();
    for (int i = 0; i < records; ++i) {
        Worker* w = SpawnHired(ExplorerStep(0));
        // The body takes its existing record, so restoring adds no record and leaves explorerCount
        // alone.
        if (w) w->saveData = world->explorerWorkers.datas[static_cast<std::size_t>(i)];
    }
}

void King_Explorer_Worker_Holder::OnSpecialLocationRevealed() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = m_Save();
    Save_Data* world = WorldData();
    King* king = King::Of(this->world());
    // An entry in workers, hired or still visiting, stops a second offer when further unlocks come
    // in.
    if (!save || !world || !king || !IsExplorerOn() || !workers.empty()) return;
    // Saved explorers rule out an offer even if their bodies could not be made.
    if (world->explorerWorkers.GetWorkerCountWithExtra() != 0) return;
    // h needs no test of its own here: save came through the same holder, so it is null whenever h
    // is.
    if (!Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::explorer)) return;
    const Deck_Data::Data::Step step = ExplorerStep(1);
    const eng::Vec3 spawn = king->GetRandomSpawnPointTransform();
    Worker* w = king->AddWanderingWorker(Worker_Group_Type::Explorer, parentTo.get(), spawn, step);
    if (!w) return;
    explorer = w;
    w->step = step;
    if (Fog_Of_War_Revealer* fog = w->fog_Of_War_Revealer.get()) fog->m_IsRevealable(true);
    if (Worker_Explorer* role = w->m_WorkerExplorer()) {
        role->isUse = true;
        role->isBought = false;
    }
    w->transform().SetPosition(spawn);
    eng::Ref<King_Explorer_Worker_Holder> self(this);
    eng::Ref<Worker> visitor(w);
    // Runs when the walk ends, by which time the holder or the visitor may be gone; both
    // references are tested first.
    const auto arrived = [self, visitor] {
        if (self && visitor) self->OnExplorerReachIdlePosition(*visitor);
    };
    if (Worker_Command* c = w->m_ObjectCommand()) {
        if (eng::Entity* slot = FreeSlot())
            c->OrderToMove(slot, king->king_Wandering_Worker_Positions.get(), arrived, kStoppingDistance);
        else
            c->OrderToMove(StandPoint(nullptr), arrived, kStoppingDistance);
    }
    // Raised once the visitor has been set up and sent walking, not when it arrives.
    onExplorerSpawn.Invoke();
}

// The offer bubble over the visitor, raised along z, as over a newcomer waiting at the King.
void King_Explorer_Worker_Holder::OnExplorerReachIdlePosition(Worker& visitor) {
    King* king = King::Of(world());
    if (!king) return;
    // Set before the King is told, so whatever OnReachKing asks of the visitor already finds it in
    // place.
    visitor.isIdleAtNearKing = true;
    king->OnReachKing(visitor, nullptr);
}

// The counter and the records change only after the body exists, so a failed spawn leaves the save
// untouched. The new record is what SpawnFromSave restores at the next world start, and it also
// ends the free visitor's offers.
void King_Explorer_Worker_Holder::GrantBoughtExplorer() {
    Save* save = m_Save();
    Save_Data* world = WorldData();
    if (!save || !world) return;
    const Deck_Data::Data::Step step = ExplorerStep(1);
    Worker* w = SpawnHired(step);
    if (!w) return;
    w->step = step;
    ++save->explorerCount;
    Save_Workers& records = world->explorerWorkers;
    // Read before the record is added: with two records already there, the new one gets "2".
    const std::string count = std::to_string(records.GetWorkerCountWithExtra());
    w->saveData = records.AddWorker(Worker_Group_Type::Explorer, false, count, "");
}

}  // namespace game
