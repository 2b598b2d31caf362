/*
 * Plain design data without logic: a list of rows, each with a worker amount, a flag per kind of
 * worker, a price and a fluctuation.
 */
#pragma once
#include <vector>

namespace game {

// The newcomer table of a world: one row per village size.
struct New_Worker_Order {
    struct Data {
        int workerAmount = 0;
        bool isWoodcutterIncluded = false;
        bool isHarvesterIncluded = false;
        bool isMinerIncluded = false;
        bool isHunterIncluded = false;
        bool isFarmerIncluded = false;
        bool isBuilderIncluded = false;
        int resource_Need = 0;  // the newcomer's food price
        float fluctuation = 0;
        // The strings are the names a visitor sees, separate from the C++ members. A field added
        // to the struct but not here stays unknown to every visitor.
        template <class V> void visit(V& v) {
            v("workerAmount", workerAmount);
            v("isWoodcutterIncluded", isWoodcutterIncluded);
            v("isHarvesterIncluded", isHarvesterIncluded);
            v("isMinerIncluded", isMinerIncluded);
            v("isHunterIncluded", isHunterIncluded);
            v("isFarmerIncluded", isFarmerIncluded);
            v("isBuilderIncluded", isBuilderIncluded);
            v("resource_Need", resource_Need);
            v("fluctuation", fluctuation);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

}  // namespace game
