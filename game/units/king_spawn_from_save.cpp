#include "game/units/king_spawn_from_save.h"

#include <string_view>
#include <unordered_map>

#include "game/foundation/relogin_reorder.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"
#include "game/units/groups/king_groups.h"

namespace game {

void King_Spawn_From_Save::SpawnFromSave(King& king) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    if (!world) return;
    // Copies: a restore never appends a record, but the list is not ours to hold on to.
    const std::vector<Save_Workers::Data> records = world->save_Workers.datas;
    for (const Save_Workers::Data& record : records) king.AddWorker(record.worker_Group_Type, {}, &record);
    // Rest earned while away first, then the hurt and still tired workers go to the houses.
    const std::vector<eng::Ref<Worker_Group>> groups = King_Groups::Of(king.world()).worker_Groups;
    for (const eng::Ref<Worker_Group>& g : groups)
        if (g) g->ReplenishHealthyFromOfflineTimePass();
    for (const eng::Ref<Worker_Group>& g : groups)
        if (g) g->SeperateWorker(true);
    PayCatchUpDrops(king);
}

void King_Spawn_From_Save::PayCatchUpDrops(King& king) {
    const ReLogin_ReOrder* reorder = ReLogin_ReOrder::Of(world());
    if (!reorder) return;
    // The first node of each key, as a search of the list finds it: the works name hundreds of
    // targets among thousands of nodes. Nodes go only at the frame's end, so the keys hold.
    std::unordered_map<std::string_view, Object_Resources*> byUid;
    byUid.reserve(king.allCutterResource.size());
    for (const eng::Ref<Object_Resources>& ref : king.allCutterResource)
        if (Object_Resources* node = ref.get()) byUid.emplace(node->m_UID(), node);
    for (const ReLogin_ReOrder::Data& entry : reorder->datas) {
        Worker* worker = FindWorker(entry.workerUID);
        if (!worker || worker->m_IsHurt()) continue;
        for (const std::string& uid : entry.targetUIDs)
            if (const auto it = byUid.find(uid); it != byUid.end()) it->second->PayOwedDrops(worker);
    }
}

Worker* King_Spawn_From_Save::FindWorker(const std::string& uid) {
    const King_Groups& roster = King_Groups::Of(world());
    for (const auto* groups : {&roster.worker_Groups, &roster.temporary_Groups})
        for (const eng::Ref<Worker_Group>& g : *groups) {
            if (!g) continue;
            for (const eng::Ref<Worker>& w : g->workers)
                if (w && w->saveData.uid == uid) return w.get();
        }
    return nullptr;
}

}  // namespace game
