#pragma once
// The merchant's offers of the day, drawn once per UTC day from his design list: the free gems
// for a video first, then two workers of drawn classes for gems. Kept in the save until the next
// day's draw.
#include <string>
#include <vector>

#include "game/foundation/merchant_request.h"
#include "game/foundation/unlock_list.h"

namespace game {

class Game_Database;

struct Merchant_Daily_Save {
    struct Data {
        std::string costType;
        float cost = 0;
        bool isBought = false;
        std::string name;
        float amount = 0;
        template <class V> void visit(V& v) {
            v("costType", costType);
            v("cost", cost);
            v("isBought", isBought);
            v("name", name);
            v("amount", amount);
        }
    };
    std::vector<Data> datas;
    std::vector<Merchant_Request::Data> items;
    int day = 0;
    template <class V> void visit(V& v) {
        v("datas", datas);
        v("items", items);
        v("day", day);
    }

    static constexpr std::size_t kDailyItemCount = 3;
    static constexpr float kVideoGems = 30;

    // The day's offers: the first video row, then distinct rows drawn at random among the
    // eligible ones (a worker class with a gem price above 0; a miner only once the miner is
    // unlocked) until there are three or none is left. No eligible row: no worker offer, logged.
    void RefreshDailyItem(const Merchant_Request& merchant, const std::vector<std::string>& unlockedFeatures,
                          const Unlock_List* unlockList, const Game_Database* db);
    // Whether a row may be drawn as a worker offer.
    static bool IsEligible(const Merchant_Request::Data& row, const Merchant_Request& merchant, bool isMinerUnlocked,
                           const Game_Database* db);
    void Add(const std::string& costType, float cost, const std::string& name, float amount);
    void Bought(Data& data) { data.isBought = true; }
    int GetBoughtCount() const;
};

}  // namespace game
