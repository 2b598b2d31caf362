#include <algorithm>

#include "game/foundation/save.h"
#include "game/units/groups/worker_group.h"
#include "game/units/stamina.h"
#include "game/units/worker.h"

namespace game {

// The tiredness comes from the tier the new fill gives, so a spend that reaches a force-rest
// tier marks the workers tired at this refresh, not at the next one.
void Worker_Group::RefreshStaminaData() {
    if (Stamina* stamina = Stamina::Of(*this)) stamina->RefreshTiers();
    const bool tired = staminaData && staminaData->isRequestForceRest;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    for (Worker* w : Members()) {
        w->m_SaveData().isTire = tired;
        if (Save_Workers::Data* record = world ? world->save_Workers.Find(w->m_SaveData().uid) : nullptr)
            record->isTire = tired;
    }
    RefreshWorkerColor();
}

void Worker_Group::RefreshWorkerColor() {
    for (Worker* w : Members()) w->RefreshBodyColor();
}

void Worker_Group::RefreshWorkerStatus() {
    for (Worker* w : Members()) {
        w->RefreshPregnantBubble();
        w->RefreshHurtState();
    }
}

void Worker_Group::ShowWorkersStamina() {
    if (IsCurrentBirthingOrHealing() || worker_Group_Type == Worker_Group_Type::Explorer || isHealingStamina) return;
    if (Stamina* stamina = Stamina::Of(*this)) stamina->CompleteRequest(-1);
    RefreshStaminaData();
}

}  // namespace game
