/*
 * Builds the merchant's offers for a day from the design rows. Video-priced rows go straight into
 * the list; the others become candidates, and random draws among them fill the places left.
 */
#include "game/foundation/neighbour_records.h"

#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "game/foundation/time_stamp.h"

namespace game {
namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for a negative value other than EOF, so each char is
               // made unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsVideoPriced(const Merchant_Request::Data& row) {
    return EqualsNoCase(row.costType, "ad") || EqualsNoCase(row.costType, "ads");
}

}  // namespace

void Merchant_Daily_Save::RefreshDailyItem(const std::vector<Merchant_Request::Data>& merchantDatas,
                                           const std::vector<std::string>& unlockedFeatures,
                                           const Unlock_List* unlockList) {
    day = CivilFromUnix(NowUnixSeconds()).day;
    items = {};
    datas = {};
    std::vector<std::size_t> candidates;
    const bool minerUnlocked = Unlock_List::IsUnlocked(unlockedFeatures, unlockList, Unlock_List::Unlock_Type::miner);
    for (std::size_t i = 0; i < merchantDatas.size(); ++i) {
        const Merchant_Request::Data& row = merchantDatas[i];
        // Video rows skip the miner test and count towards kDailyItemCount: two of them leave room
        // for at most kDailyItemCount - 2 drawn rows.
        if (IsVideoPriced(row)) items.push_back(row);
        else if (minerUnlocked || !EqualsNoCase(row.workerType, "Miner")) candidates.push_back(i);
    }
    // Drawing only among rows not yet taken ends even when the design has too few rows.
    while (items.size() < kDailyItemCount && !candidates.empty()) {
        const int pick = eng::Random::Global().Range(0, static_cast<int>(candidates.size()));
        items.push_back(merchantDatas[candidates[static_cast<std::size_t>(pick)]]);
        // Taking the index out keeps a row from being drawn twice.
        candidates.erase(candidates.begin() + pick);
    }
}

}  // namespace game
