/*
 * Answers what the player has bought and keeps the counts and seen marks as rows found by a linear
 * search on the offer uid. The events are static, so listeners hear of changes from whichever
 * instance fires them.
 */
#include "game/foundation/iap_inventory.h"

#include <algorithm>

namespace game {

IAP_Inventory::OnIAPTimeChange IAP_Inventory::onTimeChanged;
IAP_Inventory::OnTimeOut IAP_Inventory::onTimeOut;
IAP_Seen_Inventory::OnSeenChange IAP_Seen_Inventory::onSeenChange;

bool IAP_Inventory::IsBought(const std::string& uid) {
    const Data* d = GetData(uid);
    return d && d->isBought;
}

// A missing row counts as still to be had; isRewarded decides here, not isBought.
bool IAP_Inventory::IsHadIAPToBought() {
    const Data* d = GetData(kStarterPackOffer);
    return !(d && d->isRewarded);
}

// The pointer goes into datas, so adding a row may invalidate it.
IAP_Buy_Count_Per_Map_Inventory::Data* IAP_Buy_Count_Per_Map_Inventory::GetData(const std::string& uid) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
    return it == datas.end() ? nullptr : &*it;
}

void IAP_Buy_Count_Per_Map_Inventory::Buy(const std::string& uid) {
    if (Data* d = GetData(uid)) ++d->buyCount;
    else datas.push_back({uid, 1});
}

// An offer already listed keeps its seen mark. No event fires here; FireSeenChange sends the new
// count.
void IAP_Seen_Inventory::AddData(const std::string& uid) {
    if (std::none_of(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; }))
        datas.push_back({uid, false});
}

void IAP_Seen_Inventory::SeenAll() {
    for (Data& d : datas) d.isSeen = true;
    FireSeenChange();
}

void IAP_Seen_Inventory::FireSeenChange() {
    onSeenChange.Invoke(static_cast<int>(std::count_if(datas.begin(), datas.end(), [](const Data& d) { return !d.isSeen; })));
}

}  // namespace game
