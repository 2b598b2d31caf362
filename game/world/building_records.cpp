// Operations of the saved building rows and build-order steps of a world.
#include "game/foundation/world_map_records.h"

namespace game {

// Updates the row of this uid or appends one. An existing row keeps its built, upgrade and repair
// timers, since only the cost, its currency, the time cost and the building id are overwritten.
void Building_Inventory::StoreBuildingCost(const std::string& uid, const std::string& currencyType, float cost,
                                           float timeCost, int buildingId) {
    Data* row = GetData(uid);
    if (!row) {
        datas.push_back({});
        row = &datas.back();
        row->uid = uid;
    }
    row->currencyType = currencyType;
    row->cost = cost;
    row->timeCost = timeCost;
    row->buildingId = buildingId;
}

// Returns the first match as a pointer into the stored rows, so writing through it changes the
// saved data; null when no row has the uid.
Building_Inventory::Data* Building_Inventory::GetData(const std::string& uid) {
    for (Data& d : datas)
        if (d.uid == uid) return &d;
    return nullptr;
}

// If several rows carry the same building id, the first in storage order is returned.
Building_Inventory::Data* Building_Inventory::GetData(int buildingId) {
    for (Data& d : datas)
        if (d.buildingId == buildingId) return &d;
    return nullptr;
}

// An unknown uid is ignored: the timer setters never create a row, so StoreBuildingCost has to
// come first.
void Building_Inventory::StoreBuiltTimer(const std::string& uid, float builtTimer) {
    if (Data* d = GetData(uid)) d->builtTimer = builtTimer;
}

void Building_Inventory::StoreUpgradeTimer(const std::string& uid, float upgradeTimer) {
    if (Data* d = GetData(uid)) d->upgradeTimer = upgradeTimer;
}

void Building_Inventory::StoreRepairTimer(const std::string& uid, float repairTimer) {
    if (Data* d = GetData(uid)) d->repairTimer = repairTimer;
}

// Counts down built timers only; upgrade and repair timers stay as they are. The result stops at
// zero, so a timer of 5 with 8 seconds passed becomes 0 and not -3, and later calls skip it.
void Building_Inventory::TimePass(float second) {
    for (Data& d : datas) {
        if (d.builtTimer <= 0) continue;
        d.builtTimer -= second;
        if (d.builtTimer <= 0) d.builtTimer = 0;
    }
}

// An empty list counts as fully built.
bool Build_Order_Inventory::IsAllOrderBuilt() const {
    for (const Data& d : datas)
        if (!d.isBuilt) return false;
    return true;
}

// Gives the first unbuilt step. When all are built it stays on the last one, so three built steps
// give 2, and an empty list gives -1, which callers must not use as an index.
int Build_Order_Inventory::GetCurrentBuildOrderIndex() const {
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (!datas[i].isBuilt) return static_cast<int>(i);
    return static_cast<int>(datas.size()) - 1;
}

// The mark and the built flag are independent: setting or clearing one leaves the other alone.
void Build_Order_Inventory::Mark(int index) {
    if (InRange(index)) datas[static_cast<std::size_t>(index)].isMark = true;
}

void Build_Order_Inventory::Built(int index) {
    if (InRange(index)) datas[static_cast<std::size_t>(index)].isBuilt = true;
}

void Build_Order_Inventory::UnmarkAsMark(int index) {
    if (InRange(index)) datas[static_cast<std::size_t>(index)].isMark = false;
}

void Build_Order_Inventory::UnmarkAsBuilt(int index) {
    if (InRange(index)) datas[static_cast<std::size_t>(index)].isBuilt = false;
}

}  // namespace game
