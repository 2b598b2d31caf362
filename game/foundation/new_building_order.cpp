/*
 * Prices a building in two look-ups: the order row at the index tells the kind, then the number of
 * that kind already built picks the entry in its cost table.
 */
#include "game/foundation/new_building_order.h"

#include <algorithm>

#include "game/foundation/world_map_records.h"

namespace game {

const New_Building_Order::CostData* New_Building_Order::Entry(int index, const Build_Order_Inventory& inv) const {
    if (datas.empty()) return nullptr;
    // An index outside the order takes the nearest row: with 5 rows, index 9 reads row 4.
    const Data& row = datas[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(datas.size()) - 1))];
    const std::vector<CostData>* table = row.isDecoration ? &decorationData
                                         : row.isFarm     ? &farmData
                                         : row.isHouse    ? &houseData
                                                          : nullptr;
    if (!table || table->empty()) return nullptr;
    int count = row.isDecoration ? inv.decorationBuiltCount : row.isFarm ? inv.farmBuiltCount : inv.houseBuiltCount;
    // Once the table runs out its last price repeats: with 3 entries, 7 built reads entry 2.
    return &(*table)[static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(table->size()) - 1))];
}

float New_Building_Order::GetCost(int index, const Build_Order_Inventory& inv) const {
    const CostData* e = Entry(index, inv);
    return e ? e->cost : 0;
}

float New_Building_Order::GetTimeCost(int index, const Build_Order_Inventory& inv) const {
    const CostData* e = Entry(index, inv);
    return e ? e->timeCost : 0;
}

}  // namespace game
