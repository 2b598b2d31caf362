/*
 * Keeps one record per work uid and, after time away, spends the seconds on the targets of each
 * record. TimePass goes through the records and passes all but the hunters' to CatchUpRecord,
 * which writes the progress into the world's save_Damaged_Resources. Every record starts with the
 * full time, since the groups worked side by side.
 */
#include "game/foundation/save_work_lists.h"

#include <algorithm>

#include "game/foundation/relogin_reorder.h"
#include "game/foundation/save.h"

namespace game {

Save_Work_Lists::WorkData* Save_Work_Lists::Find(const std::string& workUID) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const WorkData& w) { return w.uid == workUID; });
    return it == datas.end() ? nullptr : &*it;
}

bool Save_Work_Lists::AddWorkRecord(WorkData record) {
    // A duplicate uid keeps the old record and drops the new one.
    if (Find(record.uid)) return false;
    datas.push_back(std::move(record));
    return true;
}

void Save_Work_Lists::DelWork(const std::string& workUID) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const WorkData& w) { return w.uid == workUID; });
    if (it != datas.end()) datas.erase(it);
}

void Save_Work_Lists::CatchUpRecord(const WorkData& record, float second, Save& save, bool isCheat,
                                    ReLogin_ReOrder* reorder) {
    float s = second;
    for (const WorkData::ResourceData& row : record.resourceDatas) {
        Save_Data* world = save.GetWorldData();
        if (!world) return;
        // Told before the damage checks, so a target without a damage entry is still reported.
        if (reorder) reorder->AddReLoginReOrderData(record.workerUID, row.uid);
        Save_Damaged_Resources& damaged = world->save_Damaged_Resources;
        // The cheat finishes every row whatever the seconds, and skips the time check below.
        if (isCheat) {
            damaged.StoreDamagedResources(row.uid, Save_Damaged_Resources::kFull,
                                          row.isCleaning ? Save_Damaged_Resources::kFull : 0);
            continue;
        }
        const Save_Damaged_Resources::Data* d = damaged.GetData(row.uid);
        // A target with no damage entry is passed over and costs no time.
        if (!d) continue;
        if (row.isCleaning) {
            if (s > 0 && !d->isClean) {
                // The first stage stays at full while only the cleaning grows.
                damaged.StoreDamagedResources(row.uid, Save_Damaged_Resources::kFull, d->damageCleaning + s);
                s -= row.maxCleaningHP;
            }
        } else if (s > 0 && !d->isDead) {
            // The target receives all the seconds left, but only its maxHP is charged: with 50
            // seconds and maxHP 30 then 40, the first gets 50 added and the second 20.
            damaged.StoreDamagedResources(row.uid, d->damage + s, 0);
            s -= row.maxHP;
        }
        if (s <= 0) return;
    }
}

void Save_Work_Lists::TimePass(float second, Save* save, const std::function<void()>& callback,
                               ReLogin_ReOrder* reorder, bool isCheat,
                               bool isFromFocus) {
    if (!save) {
        // The callback runs even without a save, so whatever waits on it can go on.
        if (callback) callback();
        return;
    }
    // From the last record to the first; a cold start removes each record after its rows.
    for (std::size_t i = datas.size(); i-- > 0;) {
        if (datas[i].worker_Group_Type != Worker_Group_Type::Hunter)
            CatchUpRecord(datas[i], second, *save, isCheat, isFromFocus ? nullptr : reorder);
        // Walking backwards keeps the indexes of the records still to visit valid after an erase.
        // Hunters' records go too.
        if (!isFromFocus) datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (callback) callback();
}

}  // namespace game
