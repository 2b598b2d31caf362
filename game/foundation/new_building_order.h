#pragma once
// The build order of a world: which kind of building each step puts up, and what the n-th
// building of a kind costs in wood and build time.
#include <vector>

namespace game {

struct Build_Order_Inventory;

struct New_Building_Order {
    struct Data {
        int id = 0;
        bool isDecoration = false;
        bool isFarm = false;
        bool isHouse = false;
        template <class V> void visit(V& v) {
            v("id", id);
            v("isDecoration", isDecoration);
            v("isFarm", isFarm);
            v("isHouse", isHouse);
        }
    };
    struct CostData {
        float cost = 0;
        float timeCost = 0;
        template <class V> void visit(V& v) {
            v("cost", cost);
            v("timeCost", timeCost);
        }
    };
    std::vector<Data> datas;
    std::vector<CostData> decorationData;
    std::vector<CostData> farmData;
    std::vector<CostData> houseData;
    template <class V> void visit(V& v) {
        v("datas", datas);
        v("decorationData", decorationData);
        v("farmData", farmData);
        v("houseData", houseData);
    }

    // 0 for an empty order, a row without a kind or an empty cost table.
    float GetCost(int index, const Build_Order_Inventory& inventory) const;
    float GetTimeCost(int index, const Build_Order_Inventory& inventory) const;

private:
    const CostData* Entry(int index, const Build_Order_Inventory& inventory) const;
};

}  // namespace game
