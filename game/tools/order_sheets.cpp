// The sheets that pace the village's growth: the newcomer orders and the building orders of the
// three worlds, the request costs and the decorations. Each replaces its list whole.
#include "engine/core/log.h"
#include "game/tools/design_sheet_export.h"
#include "game/tools/sheet_sync.h"

namespace game {
using namespace design_sheets;

namespace {

// Finds a world's entry by its index from 0 and returns a reference, so the caller edits the
// design data in place. The entry must already exist, as a sync never adds worlds. The error
// message counts from 1 like the sheet names: index 2 in a list of two entries is reported as
// world 3.
template <class T>
T& WorldEntry(std::vector<T>& items, int world, const char* what) {
    if (world < 0 || static_cast<std::size_t>(world) >= items.size())
        throw Wrenlow::Gdd::Sync_Error(std::string("the design data has no ") + what + " for world " +
                                       std::to_string(world + 1));
    return items[static_cast<std::size_t>(world)];
}

// One cost list: the run of rows with a cost, from the first one down to the first row without.
std::vector<New_Building_Order::CostData> CostList(const Sheet& sheet, const char* costColumn, const char* timeColumn) {
    std::vector<New_Building_Order::CostData> out;
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet.rows(), costColumn))
        for (const Row& r : block) {
            // A blank cost ends the whole list, not just the current block: costs of 10, 20, blank
            // and 40 in one block give 10 and 20. The returned list therefore has no gaps, and its
            // length is independent of the numbered rows beside it.
            if (r.ParseString(costColumn).empty()) return out;
            out.push_back({static_cast<float>(ParseCount(r, costColumn)), r.ParseFloat(timeColumn, 0)});
        }
    return out;
}

}  // namespace

void Sheet_Sync::ParseNewWorkerOrder(const Sheet& sheet, int world) {
    eng::Log::Info("ParseNewWorkerOrder");
    // The lookup comes before the clear, so a missing world throws while the existing data is
    // still whole.
    auto& list = WorldEntry(game_Database->new_Worker_Order, world, "newcomer order").datas;
    list.clear();
    // The table starts at a village of 0 workers when it has that row.
    for (const Row& r : NumberedRows(sheet, "Worker_Amount")) {
        New_Worker_Order::Data d;
        d.workerAmount = r.ParseInt("Worker_Amount", 0);
        d.isWoodcutterIncluded = r.ParseBool("is_Woodcutter_Included");
        d.isHarvesterIncluded = r.ParseBool("is_Harvester_Included");
        d.isMinerIncluded = r.ParseBool("is_Miner_Included");
        d.isHunterIncluded = r.ParseBool("is_Hunter_Included");
        d.isFarmerIncluded = r.ParseBool("is_Farmer_Included");
        d.isBuilderIncluded = r.ParseBool("is_Builder_Included");
        d.resource_Need = ParseCount(r, "Resource_Need");
        d.fluctuation = ParsePercent(r, "Fluctuation");
        list.push_back(d);
    }
}

void Sheet_Sync::ParseActionRequestCost(const Sheet& sheet) {
    eng::Log::Info("ParseActionRequestCost");
    auto& list = game_Database->worker_Request.datas;
    // The list is shared by all worlds, which is why this method takes no world index. Without the
    // clear, a second sync would append the same rows again.
    list.clear();
    // Numbering is given as starting at 1 here, unlike the newcomer table, which may have a row
    // for 0 workers.
    for (const Row& r : NumberedRows(sheet, "id", 1)) {
        Worker_Request::Data d;
        d.id = r.ParseInt("id", 0);
        d.workerType = r.ParseString("Worker_Type");
        d.costType = r.ParseString("Cost_Type");
        d.initialCost = r.ParseFloat("Initial_Cost", 0);
        d.baseFloor = r.ParseFloat("Base_Floor", 0);
        d.basePow = r.ParseFloat("Base_Pow", 0);
        d.isUseWorkerAmount = r.ParseBool("isUseWorkerAmount");
        list.push_back(d);
    }
}

void Sheet_Sync::ParseNewBuildingOrder(const Sheet& sheet, int world) {
    eng::Log::Info("ParseNewBuildingOrder");
    New_Building_Order& order = WorldEntry(game_Database->new_Building_Order, world, "building order");
    // Assigning a fresh order empties the numbered rows and the three cost lists together, so
    // nothing of the former order remains if the sheet has become shorter.
    order = New_Building_Order{};
    for (const Row& r : NumberedRows(sheet, "id", 1))
        order.datas.push_back({r.ParseInt("id", 0), r.ParseBool("isDecoration"), r.ParseBool("isFarm"), r.ParseBool("isHouse")});
    // The three cost lists stand beside the numbered rows in the same sheet. Each is read by its
    // own pair of columns and may have its own length, so row 4 of a cost list has no tie to id 4.
    order.decorationData = CostList(sheet, "Decoration_Cost", "Decoration_Time");
    order.farmData = CostList(sheet, "Farm_Cost", "Farm_Time");
    order.houseData = CostList(sheet, "House_Cost", "House_Time");
}

void Sheet_Sync::ParseDecorationList(const Sheet& sheet) {
    eng::Log::Info("ParseDecorationList");
    auto& list = game_Database->decoration_List.datas;
    list.clear();
    // Counts rows for the log only; the order that is stored comes from the "Order" cell.
    int n = 1;
    for (const Row& r : NumberedRows(sheet, "Order", 1)) {
        eng::Log::Info("keyValue: " + std::to_string(n++));
        Decoration_List::Data d;
        d.order = r.ParseInt("Order", 0);
        d.name = r.ParseString("Key");
        d.uid = r.ParseString("UID");
        d.bonusGem = ParseCount(r, "Bonus_Gem");
        d.dropType = r.ParseString("Drop_Type");
        d.minDrop = ParseCount(r, "Min_Drop");
        d.maxDrop = ParseCount(r, "Max_Drop");
        d.produceTime = r.ParseFloat("Produce_Time", 0);
        list.push_back(d);
    }
}

namespace design_sheets {
namespace {

// Builds a two-column table with its header row first, the reverse of CostList. The cost is a
// float in the data but is read back as a count, so it goes out through WholeText, while the time
// goes out as a plain number.
Table CostTable(const std::vector<New_Building_Order::CostData>& list, const char* cost, const char* time) {
    Table t{{cost, time}};
    for (const auto& c : list) t.push_back({WholeText(c.cost, cost), Text(c.timeCost)});
    return t;
}

}  // namespace

// Writes the sheets that the parse methods above read, so the header texts here and the column
// names there must be changed together. At most three worlds are written, and a database with
// fewer gives fewer sheets. World index 0 becomes the sheet ending in 1.
void ExportOrderSheets(const Game_Database& db, Workbook& out) {
    for (std::size_t w = 0; w < db.new_Worker_Order.size() && w < 3; ++w) {
        Table& t = out["New_Worker_Order" + std::to_string(w + 1)];
        t.push_back({"Worker_Amount", "is_Woodcutter_Included", "is_Harvester_Included", "is_Miner_Included",
                     "is_Hunter_Included", "is_Farmer_Included", "is_Builder_Included", "Resource_Need", "Fluctuation"});
        for (const auto& d : db.new_Worker_Order[w].datas)
            t.push_back({Text(d.workerAmount), Text(d.isWoodcutterIncluded), Text(d.isHarvesterIncluded),
                         Text(d.isMinerIncluded), Text(d.isHunterIncluded), Text(d.isFarmerIncluded),
                         Text(d.isBuilderIncluded), Text(d.resource_Need), Text(d.fluctuation)});
    }

    Table& costs = out["Action_Request_Cost"];
    costs.push_back({"id", "Worker_Type", "Cost_Type", "Initial_Cost", "Base_Floor", "Base_Pow", "isUseWorkerAmount"});
    for (const auto& d : db.worker_Request.datas)
        costs.push_back({Text(d.id), d.workerType, d.costType, Text(d.initialCost), Text(d.baseFloor), Text(d.basePow),
                         Text(d.isUseWorkerAmount)});

    for (std::size_t w = 0; w < db.new_Building_Order.size() && w < 3; ++w) {
        const New_Building_Order& o = db.new_Building_Order[w];
        // This table is put together locally and stored once the cost columns have been placed,
        // replacing whatever the workbook held under that name.
        Table t{{"id", "isDecoration", "isFarm", "isHouse"}};
        for (const auto& d : o.datas) t.push_back({Text(d.id), Text(d.isDecoration), Text(d.isFarm), Text(d.isHouse)});
        // The numbered part fills columns 0 to 3, so the cost pairs start at 4, 6 and 8 and the
        // sheet ends at column 9. Another flag column before them would shift all three offsets by
        // one.
        PlaceBeside(t, 4, CostTable(o.decorationData, "Decoration_Cost", "Decoration_Time"));
        PlaceBeside(t, 6, CostTable(o.farmData, "Farm_Cost", "Farm_Time"));
        PlaceBeside(t, 8, CostTable(o.houseData, "House_Cost", "House_Time"));
        out["New_Building_Order" + std::to_string(w + 1)] = t;
    }

    Table& decorations = out["Decoration_List"];
    // The "Key" column carries the decoration's name and "UID" its uid, the same pairing that
    // ParseDecorationList uses.
    decorations.push_back({"Order", "Key", "UID", "Bonus_Gem", "Drop_Type", "Min_Drop", "Max_Drop", "Produce_Time"});
    for (const auto& d : db.decoration_List.datas)
        decorations.push_back({Text(d.order), d.name, d.uid, Text(d.bonusGem), d.dropType, Text(d.minDrop),
                               Text(d.maxDrop), Text(d.produceTime)});
}

}  // namespace design_sheets
}  // namespace game
