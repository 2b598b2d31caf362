// The newcomer offer: which two classes of walk-in workers the village is offered this cycle.
#include <algorithm>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_worker_order.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/deck_step_runner.h"

namespace game {

namespace {

using T = Worker_Group_Type;

// The list must not be empty, since the index is used unchecked; it relies on Range leaving out
// its upper bound, so three entries give 0, 1 or 2.
T Draw(const std::vector<T>& from, eng::Random& random) {
    return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
}

}  // namespace

// Picks the table row by the number of saved workers, held between the first and the last row:
// with ten rows, 14 workers read row 9. An empty table gives an empty list.
std::vector<Worker_Group_Type> NewcomerCandidates(const New_Worker_Order& order, int savedWorkers, bool isMinerUnlocked) {
    if (order.datas.empty()) return {};
    const int last = static_cast<int>(order.datas.size()) - 1;
    const New_Worker_Order::Data& row = order.datas[static_cast<std::size_t>(std::clamp(savedWorkers, 0, last))];
    // A row that names the miner too early is replaced whole, not just stripped of its miner: a
    // row of Farmer and Miner alone still yields all five other classes.
    if (row.isMinerIncluded && !isMinerUnlocked) return {T::Builder, T::Farmer, T::Harvester, T::Hunter, T::Woodcutter};
    std::vector<T> list;
    // The order here becomes the order of the list, and ChooseNewcomerPair returns a list of two
    // in that order without drawing.
    const std::pair<bool, T> offered[] = {{row.isBuilderIncluded, T::Builder},   {row.isFarmerIncluded, T::Farmer},
                                          {row.isHarvesterIncluded, T::Harvester}, {row.isHunterIncluded, T::Hunter},
                                          {row.isMinerIncluded, T::Miner},       {row.isWoodcutterIncluded, T::Woodcutter}};
    for (const auto& [included, type] : offered)
        if (included) list.push_back(type);
    return list;
}

Newcomer_Pair ChooseNewcomerPair(std::vector<T> list, T lastChoose, T lastNotChoose, float declinedChance,
                                 float acceptedChance, bool isMinerLocked, eng::Random& random) {
    if (list.empty()) {
        // The fallback never names a class whose feature is still locked.
        std::vector<T> second{T::Woodcutter, T::Builder};
        if (!isMinerLocked) second.insert(second.begin(), T::Miner);
        return {Draw({T::Farmer, T::Harvester, T::Hunter}, random), Draw(second, random)};
    }
    if (list.size() == 1) return {list[0], T::Null};
    // Walks from the back so that an erase shifts no entry still to be visited, and stops at two
    // entries so that a pair remains. The roll comes before the comparison, so each visited entry
    // uses up a random value whether or not it is the declined class.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0 && list.size() >= 3; --i)
        if (random.Value() <= declinedChance && list[static_cast<std::size_t>(i)] == lastNotChoose)
            list.erase(list.begin() + i);
    if (list.size() == 2) return {list[0], list[1]};
    const bool hasLast = std::find(list.begin(), list.end(), lastChoose) != list.end();
    Newcomer_Pair pair;
    if (random.Value() <= acceptedChance && hasLast) {
        pair.first = lastChoose;
    } else {
        pair.first = Draw(list, random);
    }
    // At least three entries are left here, and NewcomerCandidates lists each class once, so a
    // different class can be drawn and the loop can end.
    do pair.second = Draw(list, random);
    while (pair.second == pair.first);
    return pair;
}

void Deck_Step_Runner::OnRequestNewWorkerOrder() {
    // Reset before the checks, so the step returns to 0 even when no newcomers are offered.
    currentStep = 0;
    if (isNewWorkerNotAvailable) return;
    queries->UpdateWorkerCount();
    if (queries->IsWorkersFullCapacity()) return;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const New_Worker_Order* order = holder ? holder->m_NewWorkerOrder() : nullptr;
    Save_Data* data = WorldData();
    if (!order || order->datas.empty() || !data) return;
    const Save* save = holder->m_Save();
    const bool isMinerUnlocked =
        Unlock_List::IsUnlocked(save->unlockedFeatures, holder->m_UnlockList(), Unlock_List::Unlock_Type::miner);
    const GameSettingData& s = Settings();
    const Newcomer_Pair pair =
        ChooseNewcomerPair(NewcomerCandidates(*order, data->save_Workers.GetHireCount(true), isMinerUnlocked),
                           data->lastChooseType, data->lastNotChooseType, s.newcomerDeclinedChanceToNotAppearOnNextRound,
                           s.newcomerAcceptedChanceToAppearOnNextRound, !isMinerUnlocked, *random);
    // The pair is already drawn by now, so a missing step still uses up random values.
    const Deck_Data::Data::Step* step = m_CurrentStepOfPlayingDeck();
    if (!step) return;
    onNewWorker.Invoke(*step, instantStep > 0, pair.first, pair.second);
}

}  // namespace game
