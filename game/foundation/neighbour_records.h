#pragma once
// Hooks for saved records still to come: the merchant's day of offers, which the merchant's
// visit in visitors will own with the rest of its operations.
#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/neighbour_design.h"
#include "game/foundation/unlock_list.h"

namespace game {

template <class Row>
struct Row_List {
    std::vector<Row> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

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
    // The day's offers: every video-priced row first, then rows drawn at random (a miner only
    // once the miner is unlocked) until there are three, or no row is left to draw.
    void RefreshDailyItem(const std::vector<Merchant_Request::Data>& merchantDatas,
                          const std::vector<std::string>& unlockedFeatures, const Unlock_List* unlockList);
};

}  // namespace game
