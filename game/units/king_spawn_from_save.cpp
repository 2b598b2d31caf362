#include "game/units/king_spawn_from_save.h"

#include "game/foundation/save.h"
#include "game/units/king.h"

namespace game {

void King_Spawn_From_Save::SpawnFromSave(King& king) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    if (!world) return;
    // Copies: a restore never appends a record, but the list is not ours to hold on to.
    const std::vector<Save_Workers::Data> records = world->save_Workers.datas;
    for (const Save_Workers::Data& record : records)
        king.AddWorker(record.worker_Group_Type, {}, &record, false, false, false);
    // Rest earned while away first, then the hurt and still tired workers go to the houses.
    const std::vector<eng::Ref<Worker_Group_Base>> groups = King_Groups::worker_Groups.get();
    for (const eng::Ref<Worker_Group_Base>& g : groups)
        if (g) g->ReplenishHealthyFromOfflineTimePass();
    for (const eng::Ref<Worker_Group_Base>& g : groups)
        if (g) g->SeperateWorker(true);
}

}  // namespace game
