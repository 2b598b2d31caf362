/*
 * Switches a worker's wise-man role on or off and, for the gift-giver, fixes the gift at that
 * moment. Each switch goes through Switch, so the role counter moves with the flag. GenerateReward
 * stores currency and amount together at its end, and a missing save, settings or world leaves the
 * earlier gift standing.
 */
#include "game/units/worker_wiseman.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/wiseman_request_list.h"
#include "game/foundation/save.h"
#include "game/units/worker_roles.h"

namespace game {
namespace {

constexpr const char* kFirstShopOffer = "IAP_001";

}  // namespace

bool IsFirstShopOfferSettled(Save& save) {
    // An offer with no record yet counts as not settled.
    const Base_Timer_Inventory::Data* offer = save.iap_Inventory.GetData(kFirstShopOffer);
    return offer && (offer->isBought || offer->isTimeOut);
}

void Worker_Wiseman::Switch(bool v) {
    isUse = v;
    Role_Switches::Note();
}

void Worker_Wiseman::Use(bool v) {
    // The same component can play the healer, so a house queue left from that role is dropped.
    house_Queue.reset();
    Switch(v);
    if (v) GenerateReward();
}

void Worker_Wiseman::UseHealing(bool v, eng::Component* houseQueue) {
    house_Queue = houseQueue;
    Switch(v);
}

void Worker_Wiseman::UseSpeed(bool v) {
    house_Queue.reset();
    Switch(v);
}

void Worker_Wiseman::GenerateReward() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Game_Settings* gs = h ? h->m_GameSettings() : nullptr;
    if (!save || !gs) return;
    const GameSettingData& s = gs->gameSettingData;
    if (!save->isFirstWisemanPass) {
        wisemanReward = Currency_Type::Food;
        rewardAmount = s.wisemanRewardFirstTime;
        return;
    }
    Save_Data* world = save->GetWorldData();
    if (!world) return;
    const Currency_Type currency =
        world->inventory.GetLowestCurrencyHad(IsFirstShopOfferSettled(*save), s.wisemanAllResourcesMinBeforePopGem);
    const Wiseman_Request_List* list = h->m_WisemanRequestList();
    const Wiseman_Request_List::Data* row = list ? list->GetData(currency) : nullptr;
    int amount = 0;
    if (row) {
        const auto count = [&](Worker_Group_Type t) {
            return t == Worker_Group_Type::Null ? 0 : world->save_Workers.GetWorkerCountByType(t);
        };
        // A type named in both slots is counted twice.
        const int workers = count(row->workerType1) + count(row->workerType2);
        // No workers counts as one: with baseAmount 10 and base_Pow 0.5, three workers give 30,
        // then 5.47, stored as 5; none give 10, then 3.16, stored as 3.
        const double base = workers < 1 ? row->baseAmount : static_cast<double>(row->baseAmount) * workers;
        const double value = row->base_Pow > 0 ? std::pow(base, static_cast<double>(row->base_Pow)) : base;
        // Capped while still a double, because casting a value beyond int's range is undefined.
        amount = static_cast<int>(std::min(value, static_cast<double>(INT_MAX)));  // the fraction dropped
    } else {
        // Both ends possible; a max below the min gives the min.
        const int top = std::max(s.wisemanRewardMin, s.wisemanRewardMax);
        amount = eng::Random::Global().Range(s.wisemanRewardMin, top + 1);
    }
    wisemanReward = currency;
    rewardAmount = amount;
}

}  // namespace game
