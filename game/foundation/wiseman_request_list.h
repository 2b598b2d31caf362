#pragma once
// The advice wise man's gift sizes, one design row per gift currency: the amount grows with the
// world's workers of up to two classes, raised to a power.
#include <vector>

#include "game/foundation/shared_types.h"

namespace game {

struct Wiseman_Request_List {
    struct Data {
        Currency_Type rewardType = Currency_Type::Wood;
        float baseAmount = 0;
        Worker_Group_Type workerType1 = Worker_Group_Type::Null;  // Null counts nobody
        Worker_Group_Type workerType2 = Worker_Group_Type::Null;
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
