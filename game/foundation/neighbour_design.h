#pragma once
// Design lists owned by later subsystems that the database holds and the holder reaches; their
// layouts grow with their owners. The building order's cost lookups serve the holder now.
#include <string>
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

struct New_Worker_Order {
    template <class V> void visit(V&) {}
};

struct Merchant_Request {
    struct Data {
        int id = 0;
        std::string workerType;
        std::string costType;  // "gem", or "ad"/"ads" for the video offer
        float initialCost = 0;
        template <class V> void visit(V& v) {
            v("id", id);
            v("workerType", workerType);
            v("costType", costType);
            v("initialCost", initialCost);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

// Layouts filled in by the units, visitors and world map.
struct Worker_Request {
    template <class V> void visit(V&) {}
};
struct Beast_Spawn_List {
    template <class V> void visit(V&) {}
};
struct Decoration_List {
    struct Data {
        int order = 0;
        std::string name;
        std::string uid;
        std::string dropType;  // kept; play code does not read it
        int minDrop = 0;
        int maxDrop = 0;
        float produceTime = 0;
        int bonusGem = 0;
        template <class V> void visit(V& v) {
            v("order", order);
            v("name", name);
            v("uid", uid);
            v("dropType", dropType);
            v("minDrop", minDrop);
            v("maxDrop", maxDrop);
            v("produceTime", produceTime);
            v("bonusGem", bonusGem);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
    // The last row of that uid, or null.
    const Data* GetData(const std::string& uid) const {
        for (auto it = datas.rbegin(); it != datas.rend(); ++it)
            if (it->uid == uid) return &*it;
        return nullptr;
    }
};
struct Wiseman_Request_List {
    template <class V> void visit(V&) {}
};

}  // namespace game
