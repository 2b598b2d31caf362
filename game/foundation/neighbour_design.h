#pragma once
// Hooks for design tables still to come, held by the database: the merchant's offers (the
// merchant's visit in visitors will own them) and the advice wise man's rewards (the wise men's).
#include <string>
#include <vector>

#include "game/foundation/shared_types.h"
#include "game/foundation/worker_request.h"

namespace game {

// The advice wise man's rewards, one row per reward kind.
struct Wiseman_Request_List {
    struct Data {
        Currency_Type rewardType = Currency_Type::Wood;
        float baseAmount = 0;
        Worker_Group_Type workerType1 = Worker_Group_Type::Miner;
        Worker_Group_Type workerType2 = Worker_Group_Type::Miner;
        float base_Pow = 0;
        template <class V> void visit(V& v) {
            v("rewardType", rewardType);
            v("baseAmount", baseAmount);
            v("workerType1", workerType1);
            v("workerType2", workerType2);
            v("base_Pow", base_Pow);
        }
    };
    std::vector<Data> datas;
    // The first row of that reward, or null.
    const Data* GetData(Currency_Type rewardType) const {
        for (const Data& d : datas)
            if (d.rewardType == rewardType) return &d;
        return nullptr;
    }
    template <class V> void visit(V& v) { v("datas", datas); }
};

}  // namespace game
