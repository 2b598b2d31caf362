/*
 * Looks up and changes portal records by world index and publishes unlocks and the unseen count. A
 * portal moves from working to restored through CompleteWorking, and Unlock then opens the world
 * and clears the complete mark.
 */
#include "game/foundation/portal_inventory.h"

#include <algorithm>

namespace game {

Portal_Inventory::NoArg Portal_Inventory::onUnlock;
Portal_Inventory::OnSeenChange Portal_Inventory::onSeenChange;

void Portal_Inventory::AddData(int worldIndex) {
    if (GetData(worldIndex)) return;
    Data row;
    row.worldIndex = worldIndex;
    datas.push_back(row);
}

// The pointer leads into datas, so adding a record can invalidate it.
Portal_Inventory::Data* Portal_Inventory::GetData(int worldIndex) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.worldIndex == worldIndex; });
    return it == datas.end() ? nullptr : &*it;
}

const Portal_Inventory::Data* Portal_Inventory::GetData(int worldIndex) const {
    // Shares the search above, which changes nothing, so casting const away is harmless.
    return const_cast<Portal_Inventory*>(this)->GetData(worldIndex);
}

void Portal_Inventory::Unlock(int worldIndex) {
    Data* row = GetData(worldIndex);
    if (!row) return;
    row->isUnlocked = true;
    row->isComplete = false;
    onUnlock.Invoke();
}

Portal_Inventory::Data* Portal_Inventory::CompleteWorking() {
    // One record per call: with two under way, the second stays working until the next call.
    auto it = std::find_if(datas.begin(), datas.end(), [](const Data& d) { return d.isWorking; });
    if (it == datas.end()) return nullptr;
    // isUnlocked is left as it is, since restoring does not open the world.
    it->isUnlockedFake = true;
    it->isComplete = true;
    it->isWorking = false;
    return &*it;
}

bool Portal_Inventory::IsHadUnlockedPortal() const {
    return std::any_of(datas.begin(), datas.end(), [](const Data& d) { return d.worldIndex != 0 && d.m_IsUnlocked(); });
}

void Portal_Inventory::SeenAll() {
    for (Data& d : datas)
        if (d.m_IsUnlocked()) d.isSeen = true;
    // Published even when no record changed, so listeners get the current count.
    FireSeenChange();
}

void Portal_Inventory::FireSeenChange() const {
    const auto unseen = std::count_if(datas.begin(), datas.end(), [](const Data& d) { return d.m_IsUnlocked() && !d.isSeen; });
    onSeenChange.Invoke(static_cast<int>(unseen));
}

}  // namespace game
