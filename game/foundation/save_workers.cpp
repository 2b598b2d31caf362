/*
 * Changes and queries one world's list of workers by searching it from the front. Healing runs the
 * timers down and posts the groups of recovered workers to restedWorkerGroup, which is static and
 * so shared by the rosters of all worlds. A farm is held through the farmer's own record, where an
 * empty farmUID means no farm.
 */
#include "game/foundation/save_workers.h"

#include <algorithm>


namespace game {

eng::Static<std::vector<std::string>> Save_Workers::restedWorkerGroup{};

Save_Workers::Data& Save_Workers::AddWorker(Worker_Group_Type type, bool isFemale, const std::string& workerCount,
                                            const std::string& workerGroupName, bool isIAPBought, bool isExtra,
                                            const std::string& colorCode) {
    Data d;
    d.uid = "WORKER_" + workerCount;
    d.workerGroupName = workerGroupName;
    d.worker_Group_Type = type;
    d.isFemale = isFemale;
    d.isIAPBought = isIAPBought;
    d.isExtra = isExtra;
    d.colorCode = colorCode;
    datas.push_back(d);
    // The reference holds only until the list next changes, as another append may move the
    // records.
    return datas.back();
}

Save_Workers::Data* Save_Workers::Find(const std::string& uid) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
    return it == datas.end() ? nullptr : &*it;
}

Save_Workers::Data* Save_Workers::Find(const std::string& uid, std::size_t& hint) {
    // Range and uid are both checked, so a hint gone stale after a change to the list just leads
    // to the search. A uid that is not found leaves the hint as it was.
    if (hint < datas.size() && datas[hint].uid == uid) return &datas[hint];
    Data* d = Find(uid);
    if (d) hint = static_cast<std::size_t>(d - datas.data());
    return d;
}

void Save_Workers::Healing(float timePass) {
    for (Data& d : datas) {
        // A timer at 0 or below means no healing is under way; a worker hurt with such a timer
        // stays hurt here.
        if (d.healTimer <= 0) continue;
        // A timer of 30 after 45 seconds falls to -15, and the worker is healed with the timer put
        // back to 0.
        d.healTimer -= timePass;
        if (d.healTimer > 0) continue;
        d.isHurt = d.isTire = d.isOrderToHeal = false;
        d.healTimer = 0;
        // One entry per worker, so a group with two recovered workers appears twice.
        restedWorkerGroup->push_back(d.workerGroupName);
    }
}

void Save_Workers::TakeDamage(const std::string& uid, float healTimer) {
    if (Data* d = Find(uid)) {
        d->isHurt = true;
        d->healTimer = healTimer;
    }
}

void Save_Workers::SetHealTimer(const std::string& uid, float healTimer) {
    // Leaves the flags alone: setting 0 stops the countdown without ending the hurt state or
    // posting the group.
    if (Data* d = Find(uid)) d->healTimer = healTimer;
}

bool Save_Workers::IsIAPBuilderBought() const {
    return std::any_of(datas.begin(), datas.end(),
                       [](const Data& d) { return d.worker_Group_Type == Worker_Group_Type::Builder && d.isIAPBought; });
}

// The false makes extra workers count here as well, unlike the default.
bool Save_Workers::IsHadFarmer() const { return GetWorkerCountByType(Worker_Group_Type::Farmer, false) > 0; }
bool Save_Workers::IsHadMiner() const { return GetWorkerCountByType(Worker_Group_Type::Miner, false) > 0; }

void Save_Workers::SetFarmToFarmer(const std::string& farmerUID, const std::string& farmUID, int farmTier) {
    for (Data& d : datas) {
        if (d.worker_Group_Type != Worker_Group_Type::Farmer || d.uid != farmerUID) continue;
        // An empty farmUID releases the farm; the tier is still stored but no longer reported.
        d.farmUID = farmUID;
        d.farmTier = farmTier;
        return;
    }
}

const Save_Workers::Data* Save_Workers::OccupyingFarmer(const std::string& farmerUID) const {
    for (const Data& d : datas)
        if (d.worker_Group_Type == Worker_Group_Type::Farmer && d.uid == farmerUID && !d.farmUID.empty()) return &d;
    return nullptr;
}

int Save_Workers::IsFarmerHadOccupiedFarm(const std::string& farmerUID) const {
    const Data* d = OccupyingFarmer(farmerUID);
    // -1 stands for no farm because 0 is the tier a new record starts with.
    return d ? d->farmTier : -1;
}

std::string Save_Workers::GetFarmerOccupiedFarmUID(const std::string& farmerUID) const {
    const Data* d = OccupyingFarmer(farmerUID);
    return d ? d->farmUID : std::string();
}

// Needs a real uid, since an empty one matches any farmer who has no farm.
bool Save_Workers::IsFarmOccupied(const std::string& farmUID) const {
    return std::any_of(datas.begin(), datas.end(), [&](const Data& d) {
        return d.worker_Group_Type == Worker_Group_Type::Farmer && d.farmUID == farmUID;
    });
}

int Save_Workers::GetWorkerCountByType(Worker_Group_Type type, bool isCheckWorkerNotExtra) const {
    return static_cast<int>(std::count_if(datas.begin(), datas.end(), [&](const Data& d) {
        return d.worker_Group_Type == type && !(isCheckWorkerNotExtra && d.isExtra);
    }));
}

int Save_Workers::GetWorkerCount() const {
    return static_cast<int>(std::count_if(datas.begin(), datas.end(), [](const Data& d) { return !d.isExtra; }));
}

int Save_Workers::GetHireCount(bool isWithExtra) const {
    return static_cast<int>(std::count_if(datas.begin(), datas.end(), [isWithExtra](const Data& d) {
        // With 5 workers, one of them the free miner and another an extra, this gives 3 without
        // extras and 4 with them, while GetWorkerCount gives 4.
        return !d.isFreeMiner && (isWithExtra || !d.isExtra);
    }));
}

void Save_Workers::HealOnNewDay() {
    // Clears everyone, including hurt workers with no timer running, and posts nothing to
    // restedWorkerGroup.
    for (Data& d : datas) {
        d.isHurt = d.isTire = d.isOrderToHeal = false;
        d.healTimer = 0;
    }
}

}  // namespace game
