/*
 * Keeps a group's stamina by changing the count in its saved entry in place; the entry is looked
 * up again for each operation, so no pointer to it outlives a call. RefreshTiers turns the count
 * into a fill and writes two tier rows onto the group. Spending boxes or adding a worker changes
 * only the count, while Rest also asks the affected groups to refresh.
 */
#include "game/units/stamina.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/static_registry.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"

namespace game {
namespace {

// A gap in the tier rows is the designers' to fix; the log says so once a run, not every frame.
eng::Static<bool> tierGapLogged{false};

}  // namespace

Stamina* Stamina::Of(Worker_Group& group) { return group.entity().GetComponent<Stamina>(); }

Worker_Group* Stamina::m_WorkerGroup() {
    if (!workerGroup) workerGroup = entity().GetComponent<Worker_Group>();
    return workerGroup.get();
}

// A temporary group without workers, or whose first worker has no main group, gives null; its
// stamina then cannot be spent or refilled, and its fill reads as 1.
Worker_Group* Stamina::EntryGroup() {
    Worker_Group* group = m_WorkerGroup();
    if (!group || !group->isTemporaryGroup) return group;
    Worker* first = group->m_FirstWorkers();
    const Worker_Temporary_Group* part = first ? first->m_WorkerTemporaryGroup() : nullptr;
    return part && part->mainWorkerGroup ? part->mainWorkerGroup.get() : nullptr;
}

const Stamina_List* Stamina::List() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h ? h->m_StaminaList() : nullptr;
}

Stamina_Inventory::Data* Stamina::m_StaminaInventory() {
    Worker_Group* owner = EntryGroup();
    Save_Data* world = owner ? WorldData() : nullptr;
    return world ? world->stamina_Inventory.GetData(owner->entity().name()) : nullptr;
}

// Only a positive maximum is kept: a 0 is asked for again on the next call. Once kept, it does not
// follow a later change of the group's type.
int Stamina::m_MaxStamina() {
    if (maxStamina > 0) return maxStamina;
    const Stamina_List* list = List();
    Worker_Group* group = m_WorkerGroup();
    if (list && group) maxStamina = list->maxStamina(group->worker_Group_Type);
    return maxStamina;
}

// std::clamp needs its upper bound to be at least the lower one, so a negative maximum is raised
// to 0 first.
void Stamina::Clamp(Stamina_Inventory::Data& entry) {
    entry.stamina = std::clamp(entry.stamina, 0, std::max(m_MaxStamina(), 0));
}

// The entry is sought under this group's own name, not through EntryGroup. Creating it ends the
// call, so the first worker adds no boxes on top of the full start.
void Stamina::Initialize(bool isAddNewWorker) {
    Worker_Group* group = m_WorkerGroup();
    Save_Data* world = group ? WorldData() : nullptr;
    if (!world) return;
    Stamina_Inventory::Data* entry = world->stamina_Inventory.GetData(group->entity().name());
    if (!entry) {
        // A new group starts full.
        world->stamina_Inventory.AddData(group->entity().name(), m_MaxStamina());
        return;
    }
    if (isAddNewWorker) AddingNewWorker();
    UnexpectedStaminaOversizeCheck();
}

void Stamina::AddingNewWorker() {
    const Stamina_List* list = List();
    Stamina_Inventory::Data* entry = m_StaminaInventory();
    if (!list || !entry) return;
    // With 3 boxes, 2 brought by the newcomer and a maximum of 4, the sum of 5 is cut back to 4.
    entry->stamina += list->staminaBoxRecoveryPerWorkerAdded;
    Clamp(*entry);
}

bool Stamina::IsFeatureUnlocked() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Save* save = h ? h->m_Save() : nullptr;
    return save && Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::stamina);
}

void Stamina::CompleteRequest(int staminaDecrease) {
    if (!IsFeatureUnlocked()) return;
    Save_Data* world = WorldData();
    if (!world) return;
    // Only a negative argument can use up a free request; an explicit amount, even 0, leaves that
    // counter alone.
    if (staminaDecrease < 0 && world->freeStaminaRequest > 0) {
        --world->freeStaminaRequest;
        return;
    }
    const Stamina_List* list = List();
    Stamina_Inventory::Data* entry = m_StaminaInventory();
    if (!entry) return;
    const int spend = staminaDecrease < 0 ? (list ? list->staminaBoxPerRequest : 0) : staminaDecrease;
    // Spending 2 boxes with 1 left gives 0, not -1, and the request still goes through.
    entry->stamina = std::max(entry->stamina - spend, 0);
}

void Stamina::Rest() {
    Stamina_Inventory::Data* entry = m_StaminaInventory();
    if (entry) entry->stamina = std::max(m_MaxStamina(), 0);
    // The tiers and the colours follow the refill at once, of the main group too.
    Worker_Group* group = m_WorkerGroup();
    Worker_Group* owner = EntryGroup();
    if (group) group->RefreshStaminaData();
    if (owner && owner != group) owner->RefreshStaminaData();
}

void Stamina::UnexpectedStaminaOversizeCheck() {
    if (Stamina_Inventory::Data* entry = m_StaminaInventory(); entry && entry->stamina > m_MaxStamina())
        Clamp(*entry);
}

float Stamina::GetStaminaLeftFillAmount() {
    const Stamina_Inventory::Data* entry = m_StaminaInventory();
    const int max = m_MaxStamina();
    if (!entry || max <= 0) return 1;
    return static_cast<float>(entry->stamina) / static_cast<float>(max);
}

void Stamina::RefreshTiers() {
    Worker_Group* group = m_WorkerGroup();
    if (!group) return;
    const Stamina_List* list = List();
    const float fill = std::clamp(GetStaminaLeftFillAmount(), 0.0f, 1.0f);
    group->staminaData = TierOf(list, fill);
    // A fill of 0.5 takes its slowing tier at 0.7; a fill of 0.9 takes it at 1, because of the
    // cap.
    group->staminaDataPreviously = TierOf(list, std::min(fill + kSlowTierLead, 1.0f));
}

const Stamina_List::Data* Stamina::TierOf(const Stamina_List* list, float fill) {
    if (!list || list->datas.empty()) return nullptr;
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (const Stamina_List::Data* row = list->GetData(fill)) return row;
    if (!tierGapLogged.get()) {
        eng::Log::Warning("Stamina_List >> no stamina tier covers the fill " + std::to_string(fill) +
                          "; the fullest tier stands in");
        tierGapLogged = true;
    }
    // The result points into the list's own rows, so it stays valid only while those rows are
    // neither moved nor freed.
    return &*std::max_element(list->datas.begin(), list->datas.end(),
                              [](const Stamina_List::Data& a, const Stamina_List::Data& b) { return a.percent < b.percent; });
}

}  // namespace game
