/*
 * Draws the day's offers and counts the bought ones. RefreshDailyItem discards the old offers,
 * puts the first video row in front, gathers the indices of the rows that pass IsEligible and
 * draws from those at random. Each pick goes into items as the design row and through Add into
 * datas as the offer, so after a draw the two lists match index by index.
 */
#include "game/foundation/merchant_daily_save.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/game_database.h"
#include "game/foundation/time_stamp.h"

namespace game {

bool Merchant_Daily_Save::IsEligible(const Merchant_Request::Data& row, const Merchant_Request& merchant,
                                     bool isMinerUnlocked, const Game_Database* db) {
    // db is checked first because the class lookup below goes through it.
    if (row.IsVideoOffer() || !db) return false;
    const Worker_Group_Type type = db->GetWorkerByTypeString(row.workerType);
    // The range check relies on the enum keeping the worker classes together from Miner to Hunter.
    const bool workerClass = static_cast<int>(type) >= static_cast<int>(Worker_Group_Type::Miner) &&
                             static_cast<int>(type) <= static_cast<int>(Worker_Group_Type::Hunter);
    if (!workerClass || (type == Worker_Group_Type::Miner && !isMinerUnlocked)) return false;
    // The panel prices a class by its first gem row, cut to whole gems: none, or 0, sells nothing.
    const Merchant_Request::Data* price = merchant.GemPriceOf(row.workerType);
    // A first gem price of 0.9 is cut to 0 and rules the class out, even if a later row of it
    // costs more.
    return price && static_cast<int>(price->initialCost) > 0;
}

void Merchant_Daily_Save::RefreshDailyItem(const Merchant_Request& merchant,
                                           const std::vector<std::string>& unlockedFeatures,
                                           const Unlock_List* unlockList, const Game_Database* db) {
    day = CivilFromUnix(NowUnixSeconds()).day;
    items = {};
    datas = {};
    for (const Merchant_Request::Data& row : merchant.datas)
        if (row.IsVideoOffer()) {
            items.push_back(row);
            Add(row.costType, row.initialCost, row.workerType, kVideoGems);
            break;
        }
    const bool minerUnlocked = Unlock_List::IsUnlocked(unlockedFeatures, unlockList, Unlock_List::Unlock_Type::miner);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < merchant.datas.size(); ++i)
        if (IsEligible(merchant.datas[i], merchant, minerUnlocked, db)) candidates.push_back(i);
    if (candidates.empty())
        eng::Log::Warning("Merchant_Daily_Save >> RefreshDailyItem >> no priced worker row to draw: no worker offer today");
    // Drawing only among the eligible rows not yet taken ends, whatever the list holds.
    while (items.size() < kDailyItemCount && !candidates.empty()) {
        // The limit counts the video offer too, so up to two workers follow it, or up to three
        // when the list has no video row.
        const int pick = eng::Random::Global().Range(0, static_cast<int>(candidates.size()));
        const Merchant_Request::Data& row = merchant.datas[candidates[static_cast<std::size_t>(pick)]];
        items.push_back(row);
        Add(row.costType, row.initialCost, row.workerType, 1);
        // Erasing the index keeps a row from being drawn twice, though two rows of one class may
        // both come up.
        candidates.erase(candidates.begin() + pick);
    }
    if (datas.empty()) eng::Log::Warning("Merchant_Daily_Save >> RefreshDailyItem >> no offers today");
}

void Merchant_Daily_Save::Add(const std::string& costType, float cost, const std::string& name, float amount) {
    datas.push_back(Data{costType, cost, false, name, amount});
}

int Merchant_Daily_Save::GetBoughtCount() const {
    int n = 0;
    for (const Data& d : datas)
        if (d.isBought) ++n;
    return n;
}

}  // namespace game
